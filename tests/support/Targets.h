#pragma once

#include "engine/scene/Node.h"

#include <variant>

namespace engine {
class Text;
}

/// What tests and `tessara-drive` play the game with.
namespace drive {
using namespace engine;

/// A label, by the text that the player reads.
struct Label {
    std::string Text;
};

/// An object's name ("Parent/Child" narrows it), a label, an object itself, or a point of the screen.
struct Target {
    Target(const char* name) : What(std::string(name)) {}
    Target(std::string name) : What(std::move(name)) {}
    Target(Label label) : What(std::move(label)) {}
    Target(const Node& node) : What(Handle<const Node>(&node)) {}
    Target(Vec2 point) : What(point) {}

    std::string ToString() const;

    std::variant<std::string, Label, Handle<const Node>, Vec2> What;
};

/// Where a finger can touch a target, or why it cannot.
struct Aim {
    std::optional<Vec2> Point;
    std::string Obstacle;
    const Node* Found = nullptr;
};

/// Of several objects that fit, takes the first that can be touched.
Aim AimAt(const Target& target);

/// The labels that are drawn, covered or not, in the order of the scene.
std::vector<const Text*> VisibleLabels();

/// The active objects, one a line, indented.
std::string DescribeTree();

} // namespace drive
