#pragma once

#include "engine/canvas/InputField.h"

namespace engine {

/// The keyboard that a phone lays over a text field while it is edited. Here it is the field's own focus: the enter
/// key, or a tap elsewhere, ends it as done, and the back key as cancelled.
class ScreenKeyboard {
public:
    enum class Status { Visible, Done, Canceled };

    /// Focuses the field; a number pad lets it take digits only.
    ScreenKeyboard(InputField& field, bool numberPad) : field_(&field) {
        field.CancelOnBack = true;
        field.DigitsOnly = field.DigitsOnly || numberPad;
        field.Focus();
    }

    /// A field that is gone took its keyboard with it.
    Status GetStatus() const {
        if (!field_)
            return Status::Canceled;
        if (field_->IsFocused())
            return Status::Visible;
        return field_->WasCancelled() ? Status::Canceled : Status::Done;
    }
    bool IsDone() const { return GetStatus() != Status::Visible; }
    InputField* Field() const { return field_.Get(); }

private:
    Handle<InputField> field_;
};

} // namespace engine
