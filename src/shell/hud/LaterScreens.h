#pragma once

#include "ui/PopupData.h"

namespace game {

/// Whether the game has a screen or popup of that class; if not, a toast says that it is not open yet.
// TODO(social): whoever builds such a screen opens it by its type instead. This
// file goes with the last of them.
bool CheckOpenYet(std::string_view className);
/// Opens the popup of that class, if the game has it.
void OpenLaterPopup(std::string_view name, PopupData popupData = {});

} // namespace game
