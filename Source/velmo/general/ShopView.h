#pragma once

#include <string>
#include <string_view>

namespace brisq {

/// What the network shell and the users' registry ask of the shop's screens, which the game controller holds: the
/// cue chosen, the cloths and their catalogue.
namespace shop_view {

/// The number of cloths that the shop sells; a cloth's number in messages and the inventory lies below it.
int ClothCount();
std::string_view ClothName(int cloth);
/// Cents of vCash.
int ClothPrice(int cloth);
/// The cloth that the shop shows as the player's own.
void SetDefaultCloth(int cloth);
/// The cloth that the server has put on the player's table.
void SelectCloth(int cloth);

std::string CueName(int cue);
/// Cents of vCash.
int CuePrice(int cue);
/// The cue that the player now plays with.
void SelectCue(int cue);

} // namespace shop_view

} // namespace brisq
