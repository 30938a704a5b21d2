#pragma once

#include "engine/canvas/EventSystem.h"
#include "engine/scene/Bound.h"
#include "platform/Platform.h"

namespace platform {

/// What the system shows over the game: the template `Prefabs/Platform/<class name>`, on a canvas of its own. The
/// frontmost one takes the back key, so that the game does not see it. It takes taps even while the game has locked its
/// own, as the phone's dialogs do; its scrim keeps them from the game.
class SystemDialog : public Component {
public:
    /// Throws when the template is missing.
    template <class T>
    static T& Open() {
        return static_cast<T&>(Open(TypeName<T>()));
    }

protected:
    /// The back key.
    virtual void Cancel() = 0;
    void Close() { GetNode().Destroy(); }
    /// Runs the action when the button of that name is tapped.
    void OnTap(std::string_view buttonName, std::function<void()> action);
    /// A text of the game's files, such as "Common/24".
    static std::string Localize(std::string_view key);

private:
    static SystemDialog& Open(std::string_view name);
    void OnInput() override;
    void OnDestroy() override;

    /// Which takes taps through the game's lock while this is open.
    Handle<EventSystem> events_;
};

} // namespace platform
