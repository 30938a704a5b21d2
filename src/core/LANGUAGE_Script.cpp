/*
 * Reads a text's category and index from the attributes, finds the label once at creation, and
 * looks the text up on each enable; the index `NoText` leaves the label as it is.
 */
#include "core/LANGUAGE_Script.h"

#include "core/TextData.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Attributes.h"

namespace game {

REGISTER_COMPONENT(LANGUAGE_Script);

void LANGUAGE_Script::Configure(const Attributes& attributes) {
    TextCategory = attributes.GetEnum("TextCategory", TextCategory);
    Text_Index = attributes.GetInt("Text_Index", Text_Index);
}

void LANGUAGE_Script::OnCreate() {
    Language_Text = GetNode().Get<Text>();
}

void LANGUAGE_Script::OnEnable() {
    if (Text_Index != NoText)
        Language_Text->SetText(TextData::GetText(TextCategory, Text_Index));
}

} // namespace game
