#pragma once

#include "core/Game.h"
#include "core/TextCategory.h"

namespace engine {
class Text;
}

namespace game {

/// Puts a localised text into its object's label every time that is shown, for labels that outlive a change of
/// language.
class LANGUAGE_Script : public Component {
public:
    static constexpr int NoText = -1;

    void Configure(const Attributes& attributes) override;

    game::TextCategory TextCategory = TextCategory::None;
    int Text_Index = NoText;

private:
    void OnCreate() override;
    void OnEnable() override;

    Handle<Text> Language_Text;
};

} // namespace game
