/*
 * Builds a popup's data and supplies the standard texts. The shorter constructors delegate to the
 * longest one, which alone fills the title and turns on the scaling.
 */
#include "ui/PopupData.h"

#include "core/TextData.h"

namespace game {
namespace {

// Only a text that was never set falls back to the table.
std::string OrCommonText(const std::optional<std::string>& text, int idx) {
    return text ? *text : TextData::GetText(TextCategory::Common, idx);
}

} // namespace

PopupData::PopupData(std::string msg, game::PopupResultDel popupResultDel)
    : PopupData(PopupType::One, std::move(msg), std::move(popupResultDel)) {}

PopupData::PopupData(game::PopupType popupType, std::string msg, game::PopupResultDel popupResultDel)
    : PopupData(popupType, "", std::move(msg), std::move(popupResultDel)) {}

PopupData::PopupData(game::PopupType popupType, std::string title, std::string msg, game::PopupResultDel popupResultDel)
    : PopupType(popupType), PopupResultDel(std::move(popupResultDel)),
      Title(title.empty() ? TextData::GetText(TextCategory::Common, 152) : std::move(title)), Msg(std::move(msg)),
      IsTween(true) {}

std::string PopupData::BtnOkText() const {
    return OrCommonText(btnOkText_, 24);
}

std::string PopupData::BtnYesText() const {
    return OrCommonText(btnYesText_, 25);
}

std::string PopupData::BtnNoText() const {
    return OrCommonText(btnNoText_, 26);
}

} // namespace game
