/*
 * Opens system dialogs from prefabs on one shared canvas and ties the event system's tap lock to
 * their lifetime: opening calls KeepOpen(true), destruction KeepOpen(false).
 */
#include "platform/desktop/SystemDialog.h"

#include "base/Format.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/EventSystem.h"
#include "engine/host/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace platform {
namespace {

Node& Load(std::string_view name, Node& parent) {
    Node* node = Resources::Get().Instantiate(Format("Prefabs/Platform/{0}", name), parent);
    if (!node)
        throw std::runtime_error(Format("the system dialog {0} cannot be shown", name));
    return *node;
}

} // namespace

SystemDialog& SystemDialog::Open(std::string_view name) {
    static Handle<Node> canvas;
    // The canvas is made on first use, and again if its handle has gone empty; being kept across
    // scenes, it is otherwise reused.
    if (!canvas) {
        canvas = &Load("SystemCanvas", Scene::Get().Root());
        canvas->KeepAcrossScenes = true;
    }
    SystemDialog& dialog = *Handle<SystemDialog>(Load(name, *canvas).Get<SystemDialog>());
    // Remembered, so that OnDestroy releases the same event system even if the current one has
    // changed.
    dialog.events_ = EventSystem::Current();
    if (dialog.events_)
        dialog.events_->KeepOpen(true);
    return dialog;
}

void SystemDialog::OnDestroy() {
    if (events_)
        events_->KeepOpen(false);
}

void SystemDialog::OnTap(std::string_view buttonName, std::function<void()> action) {
    const Handle<Button> button = Handle<Node>(GetNode().Find(buttonName))->Get<Button>();
    button->OnClick.Add(this, std::move(action));
}

std::string SystemDialog::Localize(std::string_view key) {
    const auto& localize = Resources::Get().Localize;
    return localize ? localize(key) : std::string(key);
}

void SystemDialog::OnInput() {
    // The last sibling is in front: of two dialogs, index 1. The others do not reach TakeBack and
    // leave the key untouched.
    const bool isFrontmost = GetNode().SiblingIndex() == GetNode().Parent()->ChildCount() - 1;
    if (isFrontmost && Input::Get().TakeBack())
        Cancel();
}

} // namespace platform
