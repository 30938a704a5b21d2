#pragma once

#include "engine/canvas/Selectable.h"

namespace engine {

class Text;
struct TextEdit;

/// A line of text that the player edits. Its parts are "Value", "Caret" and a placeholder, in a clipped area.
class InputField : public Selectable {
public:
    /// Fires at once when the text changes, also from code.
    Event<const std::string&> OnValueChanged;
    /// Fires when the field loses the focus, by the enter key or otherwise.
    Event<const std::string&> OnEndEdit;
    /// Fires on the enter key, before `OnEndEdit`.
    Event<const std::string&> OnSubmit;
    /// Fires when the field takes the focus.
    Event<> OnFocus;
    /// Given the text, the caret's place in characters and a typed character: the character to insert, or 0 for none.
    std::function<char32_t(const std::string& text, int index, char32_t added)> OnValidateInput;
    /// In characters; 0 for none. Like the filters, it applies to what the player enters.
    int CharacterLimit = 0;
    bool DigitsOnly = false;
    /// While focused, the back key ends the entry (see `WasCancelled`) instead of going back.
    bool CancelOnBack = false;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// The hint that shows while the field is empty.
    Text& Placeholder() const { return *placeholder_; }

    bool IsFocused() const;
    /// Whether the last entry ended by the back key.
    bool WasCancelled() const { return cancelled_; }
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;
    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Apply(const TextEdit& edit);
    void Insert(std::string_view typed);
    void Erase(std::size_t from, std::size_t to);
    void Show();
    void ShowCaret();

    std::string text_;
    /// The input method's unfinished text, shown at the caret.
    std::string composition_;
    std::size_t caret_ = 0;
    double caretMovedAt_ = 0;
    std::int64_t focusedInFrame_ = 0;
    bool cancelled_ = false;
    std::string placeholderName_ = "Placeholder";
    Handle<Text> label_;
    Handle<Text> placeholder_;
    Handle<Node> caretNode_;
};

} // namespace engine
