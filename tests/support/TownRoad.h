#pragma once

#include "core/MainState.h"
#include "tests/support/Driver.h"

namespace drive {

/// Runs frames until the game's main state is that one.
void UntilState(Driver& play, game::MainState state);

/// From the title to its start button, choosing the guest channel if the game asks.
void SignInAsGuest(Driver& play);

/// From the title into the town: as a new guest with that nickname, or as the player whom the game remembers. What the
/// HUD opens by itself is put away unless kept.
void EnterTown(Driver& play, std::string_view nickname = "Marco", bool keepOpeningScreens = false);

/// Takes the attendance rewards that the HUD offers on the day's first start, one screen after another, and the rewards
/// of the errands that are done.
void TakeAttendance(Driver& play);

/// Puts away the result popups of the errands that the town claims by itself, one after another, as a player does when
/// one comes up in the middle of play.
void CloseErrandPopups(Driver& play);

/// Types the text into the field of the popup that asks for one, and confirms it.
void FillIn(Driver& play, std::string_view text);

} // namespace drive
