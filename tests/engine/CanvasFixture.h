#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/host/Engine.h"
#include "engine/resources/TemplateLibrary.h"

#include <gmock/gmock.h>

namespace engine {

/// The theme names the game's button, which the engine's tests do not link.
inline const bool HasButtonStandIn = ComponentRegistry::Register(
    "CustomButton", []() -> std::shared_ptr<Component> { return std::make_shared<Button>(); });

/// A headless engine with a canvas on which one unit is one pixel.
class CanvasFixture : public testing::Test {
protected:
    CanvasFixture() {
        Screen::Get().Width = 1920;
        Screen::Get().Height = 1080;
        Root.Add<Canvas>();
        Root.Add<EventSystem>();
    }

    /// Replaces what is on the canvas. Null when the template cannot be built.
    Node* Show(std::string_view xml) {
        Root.DestroyChildren();
        Resources::Get().Templates().Add("Prefabs/Test", xml);
        Node* node = Resources::Get().Instantiate("Prefabs/Test", Root);
        Frames(1);
        return node;
    }

    Node& Find(std::string_view name) { return *Handle<Node>(Root.Find(name)); }
    template <class T>
    T& Get(std::string_view name) {
        return *Handle<T>(Find(name).Get<T>());
    }
    Vec2 At(std::string_view name) { return Find(name).WorldRect().Center(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Host.Frame(1.0f / 60);
    }
    void Press(Vec2 point) {
        Input::Get().Press(0, point);
        Frames(1);
    }
    void Slide(Vec2 from, Vec2 to) {
        for (int step = 1; step <= 10; ++step) {
            Input::Get().Move(0, Lerp(from, to, step / 10.0f));
            Frames(1);
        }
    }
    void Release() {
        Input::Get().Release(0, Input::Get().PointerPosition());
        Frames(1);
    }
    void Tap(std::string_view name) {
        Press(At(name));
        Release();
    }
    void Drag(Vec2 from, Vec2 by) {
        Press(from);
        Slide(from, from + by);
        Release();
    }

    Engine Host{{.Headless = true}};
    Node& Root = Scene::Get().Root().CreateChild("Canvas");
};

} // namespace engine
