/*
 * Keeps an editable text, with at most one field focused at a time. Update passes the frame's
 * edits to Apply, which changes text_ through Insert and Erase or moves caret_, and Show then
 * brings the label, placeholder and caret in line. The caret is a byte offset into text_, while
 * composition_ holds text still being composed, which joins text_ only when committed. While
 * focused, Update publishes the field's area to Input, and losing the focus withdraws it.
 */
#include "engine/canvas/InputField.h"

#include "base/Unicode.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Text.h"
#include "engine/host/Input.h"
#include "engine/scene/Attributes.h"
#include "engine/text/CaretStops.h"

#include <utility>

namespace engine {
namespace {

constexpr double BlinkSeconds = 1;

Handle<InputField> focused;

int CharacterCount(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

Text* FindLabel(const Node& field, std::string_view name) {
    const Node* node = field.Find(name);
    return node ? node->Get<Text>() : nullptr;
}

} // namespace

REGISTER_COMPONENT(InputField);

void InputField::Configure(const Attributes& attributes) {
    Selectable::Configure(attributes);
    CharacterLimit = attributes.GetInt("limit", CharacterLimit);
    DigitsOnly = attributes.GetBool("digits", DigitsOnly);
    placeholderName_ = attributes.GetText("placeholderName", placeholderName_);
}

void InputField::OnCreate() {
    // Show relies on all three nodes, so the template must provide Value, Caret and the one that
    // placeholderName_ names.
    label_ = FindLabel(GetNode(), "Value");
    placeholder_ = FindLabel(GetNode(), placeholderName_);
    caretNode_ = GetNode().Find("Caret");
    label_->SetLiteral(true);
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Quietly: the listeners' screen may be half gone.
    if (IsFocused()) {
        // Unlike in Unfocus, half-composed text is dropped and no event is sent.
        focused = nullptr;
        composition_.clear();
        Input::Get().TextEntryArea.reset();
        Input::Get().TextEntryTakesBack = false;
        Show();
    }
}

void InputField::OnDestroy() {
    // A field that goes with its screen, focused, must not stay the focus.
    if (!IsFocused())
        return;
    focused = nullptr;
    if (Input::Exists()) {
        Input::Get().TextEntryArea.reset();
        Input::Get().TextEntryTakesBack = false;
    }
}

void InputField::SetText(std::string_view text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    if (text_ != before)
        OnValueChanged.Invoke(std::string(text_));
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    if (text == text_)
        return;
    // CharacterLimit, DigitsOnly and OnValidateInput are not applied here, since they govern
    // typing alone.
    text_ = MakeValidUtf8(text);
    caret_ = text_.size();
    Show();
}

bool InputField::IsFocused() const {
    return focused == this;
}

void InputField::Focus() {
    if (IsFocused() || !Interactable() || !IsActiveAndEnabled())
        return;
    // The old field must finish while it still holds the focus, since Unfocus returns early
    // otherwise.
    if (focused)
        focused->Unfocus();
    focused = this;
    focusedInFrame_ = Time::Frame;
    cancelled_ = false;
    caret_ = text_.size();
    Show();
    OnFocus.Invoke();
}

void InputField::Unfocus() {
    if (!IsFocused())
        return;
    // Cleared first, so that the Show within Insert already hides the caret and slides the text
    // back to its start.
    focused = nullptr;
    Input::Get().TextEntryArea.reset();
    Input::Get().TextEntryTakesBack = false;
    // What the player sees half composed is what they mean.
    Insert(std::exchange(composition_, {}));
    OnEndEdit.Invoke(std::string(text_));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsFocused()) {
        Focus();
    } else if (composition_.empty()) {
        // Only without a composition do the label's bytes match those of text_, so only then can
        // ByteAt give the caret.
        caret_ = label_->ByteAt(label_->GetNode().WorldToLocal(event.Position));
        Show();
    }
}

void InputField::Update() {
    const Input& input = Input::Get();
    for (const TextEdit& edit : input.TextEdits()) {
        // Asked again for each edit, as a submit or cancel drops the focus and the rest must not
        // be typed here.
        if (IsFocused())
            Apply(edit);
    }
    if (!IsFocused())
        return;
    const bool pressedElsewhere = std::ranges::any_of(input.Touches(), [this](const Touch& touch) {
        return touch.Phase == TouchPhase::Began && !GetNode().WorldRect().Contains(touch.Position);
    });
    // The press that led to Focus may lie outside the field, on a button say, and must not take
    // the focus away in the same frame.
    if (!Interactable() || (pressedElsewhere && Time::Frame != focusedInFrame_)) {
        Unfocus();
        return;
    }
    Input::Get().TextEntryArea = GetNode().WorldRect();
    Input::Get().TextEntryTakesBack = CancelOnBack;
    ShowCaret();
}

void InputField::Apply(const TextEdit& edit) {
    switch (edit.Action) {
    case TextEdit::Insert:
        composition_.clear();
        return Insert(MakeValidUtf8(edit.Text));
    case TextEdit::Backspace:
        return Erase(PreviousCaretStop(text_, caret_), caret_);
    case TextEdit::Delete:
        return Erase(caret_, NextCaretStop(text_, caret_));
    case TextEdit::Submit:
        // Committing the composition first gives OnSubmit the full text. OnEndEdit follows from
        // Unfocus.
        Insert(std::exchange(composition_, {}));
        OnSubmit.Invoke(std::string(text_));
        return Unfocus();
    case TextEdit::Cancel:
        // Set before Unfocus, so that it holds by the time OnEndEdit runs. Text typed earlier
        // stays.
        cancelled_ = true;
        composition_.clear();
        return Unfocus();
    case TextEdit::Compose:
        composition_ = MakeValidUtf8(edit.Text);
        break;
    case TextEdit::Left:
        caret_ = PreviousCaretStop(text_, caret_);
        break;
    case TextEdit::Right:
        caret_ = NextCaretStop(text_, caret_);
        break;
    case TextEdit::Home:
        caret_ = 0;
        break;
    case TextEdit::End:
        caret_ = text_.size();
        break;
    }
    Show();
}

void InputField::Insert(std::string_view typed) {
    const std::size_t sizeBefore = text_.size();
    // Both count code points, while caret_ counts bytes. With a limit of 5 and 4 characters
    // present, typing three plain letters adds only the first.
    int count = CharacterCount(text_);
    int index = CharacterCount(std::string_view(text_).substr(0, caret_));
    for (char32_t character : DecodeUtf8(typed)) {
        if (CharacterLimit > 0 && count >= CharacterLimit)
            break;
        if (character < U' ' || (DigitsOnly && (character < U'0' || character > U'9')))
            continue;
        // The callback may swap the character for another, or drop it by returning 0.
        if (const auto validate = OnValidateInput)
            character = validate(text_, index, character);
        if (character == 0)
            continue;
        const std::string bytes = EncodeUtf8(character);
        text_.insert(caret_, bytes);
        caret_ += bytes.size();
        ++count;
        ++index;
    }
    Show();
    // Insert itself only adds, so comparing sizes is enough to notice a change.
    if (text_.size() != sizeBefore)
        OnValueChanged.Invoke(std::string(text_));
}

void InputField::Erase(std::size_t from, std::size_t to) {
    if (from == to)
        return;
    text_.erase(from, to - from);
    // Right for both directions: Backspace moves the caret back to from, and Delete leaves it
    // there.
    caret_ = from;
    Show();
    OnValueChanged.Invoke(std::string(text_));
}

void InputField::Show() {
    // With ab as the text, the caret at 1 and x being composed, the label reads axb while text_
    // stays ab.
    label_->SetText(std::string(text_).insert(caret_, composition_));
    placeholder_->GetNode().SetActive(label_->GetText().empty());
    // Restarts the blink, so that the caret shows for the first half second after a change.
    caretMovedAt_ = Time::UnscaledNow;
    ShowCaret();
}

void InputField::ShowCaret() {
    Node& label = label_->GetNode();
    caretNode_->SetActive(IsFocused() && std::fmod(Time::UnscaledNow - caretMovedAt_, BlinkSeconds) < BlinkSeconds / 2);
    if (!IsFocused()) {
        label.SetAnchoredPosition(Vec2(0));
        return;
    }

    // A text longer than the field slides, so that the caret stays in view.
    Layout::Rebuild(label);
    // Measured after the rebuild, as the text may just have changed, and behind the composition,
    // where typing goes on.
    const Vec2 caret = label_->CaretAt(caret_ + composition_.size()).Center();
    const Rect view = label.Parent()->LocalRect();
    const float edge = caretNode_->Size().x;
    const float shift = label.AnchoredPosition().x;
    // This is where the caret would be without the shift. In a view from 0 to 100, with a caret 2
    // wide and a label of 150, a caret at 130 gives a shift of -32, which puts it at 98. Moving it
    // to 20 then starts from the kept -32 and ends at -20, which puts it at the left edge.
    const float x = label.LocalPosition().x - shift + caret.x;
    // The clamp needs a lower bound no higher than 0, which a label wider than the view ensures.
    const float kept = label.Size().x > view.Width ? std::clamp(shift, view.Width - label.Size().x - edge, 0.0f) : 0;
    label.SetAnchoredPosition({std::min(std::max(kept, view.X - x), view.Max().x - edge - x), 0});
    caretNode_->SetLocalPosition(caret);
}

} // namespace engine
