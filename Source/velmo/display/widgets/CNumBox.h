#pragma once

#include "platform/Sprite.h"

#include <string>
#include <vector>

namespace brisq {

class ArrowButton;
class FontEngine;

/// A number between two limits, or the word at that index, stepped with two arrows on either side of the origin.
class CNumBox : public Sprite {
public:
    CNumBox(int min, int max, std::vector<std::string> words = {});

    bool bMouseOver = false;

    int GetValue() const { return value; }
    /// What the box shows for its value.
    std::string ValueText() const;
    void Reset(int newValue, bool skipClamp = false);
    /// Neither clamps nor refreshes the text.
    void SetValue(int newValue);
    void SetMinMax(int min, int max);
    /// Sets the arrows' centres `spacing` apart, or further where a number between them would come near them.
    void UpdatePositions(double spacing);
    void UpdateLimits();

    void AddEventListeners();
    void RemoveEventListeners();

private:
    void Step(int direction);
    void RefreshText();
    /// Of the numbers between the limits, where the box shows numbers.
    double WidestNumber();
    void UpdateIndicator();

    int value, minValue, maxValue, range;
    bool bEventListeners = false;
    std::vector<std::string> numBoxWordList;
    std::shared_ptr<ArrowButton> arrowL, arrowR;
    std::shared_ptr<FontEngine> numboxText;
    std::shared_ptr<Sprite> valueIndicatorBG, valueIndicator;
};

} // namespace brisq
