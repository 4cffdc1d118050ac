#pragma once

#include "platform/Geometry.h"
#include "support/Dice.h"

namespace brisq::test {

class Client;

/// Uses the pointer, the keys and the window at random, mostly on things that are on the screen.
class Monkey {
public:
    Monkey(Client& client, Dice& dice) : m_client(client), m_dice(dice) {}

    void Act();

private:
    Point AnyTarget();
    void Click();
    void Drag();
    void PressKey();
    void TypeLine();
    void ChangeWindow();

    Client& m_client;
    Dice& m_dice;
};

} // namespace brisq::test
