/*
 * Turns a blueprint tree into live nodes, parents before children: an element gets its node, then
 * its components, and then the components read one shared set of attributes. That set keeps track
 * of what was read, so whatever is unread at the end can be reported. An error ends the
 * configuring of its own element alone, and the children are still built. Creation steps are left
 * to the caller.
 */
#include "engine/resources/Build.h"

#include "base/Strings.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/resources/Blueprint.h"
#include "engine/scene/Attributes.h"

namespace engine {
namespace {

bool IsContainer(std::string_view element) {
    return element == "Row" || element == "Column" || element == "Grid" || element == "Stack";
}

bool HasAny(const Blueprint& blueprint, std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names, [&](std::string_view name) { return blueprint.Attributes.contains(name); });
}

void ConfigureNode(Node& node, const Attributes& attributes) {
    node.Tag = attributes.GetText("tag");
    node.KeepAcrossScenes = attributes.GetBool("keep");
    node.SetActive(attributes.GetBool("active", true));
    const Vec3 position = attributes.GetVec3("position");
    node.SetLocalPosition(Vec3(0, 0, position.z));
    node.SetAnchoredPosition(position);
    // A single number scales every axis: "2" gives (2, 2, 2), where GetVec3 alone would give (2,
    // 1, 1).
    const bool isUniform = attributes.GetFloats("scale").size() == 1;
    node.SetLocalScale(isUniform ? Vec3(attributes.GetFloat("scale")) : attributes.GetVec3("scale", Vec3(1)));
    if (attributes.GetFloats("rotation").size() == 1)
        node.SetAngle(attributes.GetFloat("rotation"));
    else if (attributes.Has("rotation"))
        node.SetLocalRotation(FromEuler(attributes.GetVec3("rotation")));
}

// Throwing here ends the configuring of the whole element, so classes listed after an unknown one
// are not attached.
void AttachClass(Node& node, const std::string& name) {
    auto component = ComponentRegistry::Make(name);
    if (!component)
        throw std::runtime_error("there is no element or class " + name);
    node.Attach(std::move(component));
}

// The order counts: the classes come before the checks for a canvas group and a canvas part,
// because a class may have brought either one.
void AttachComponents(Node& node, const Blueprint& blueprint, const Attributes& attributes) {
    const bool isContainer = IsContainer(blueprint.Element);
    if (isContainer && HasAny(blueprint, {"sprite", "color"})) {
        const auto background = std::make_shared<Image>();
        background->RaycastTarget = true;
        background->PreserveAspect = false;
        node.Attach(background);
    }
    if (!isContainer && blueprint.Element != "Node")
        AttachClass(node, blueprint.Element);
    for (const std::string& name : SplitWords(attributes.GetText("class")))
        AttachClass(node, name);
    if (HasAny(blueprint, {"alpha", "clip", "blocksRaycasts", "textOnTop"}) && !node.Get<CanvasGroup>())
        node.Attach(std::make_shared<CanvasGroup>());

    // World objects get no layout, and so cost none.
    if (isContainer || node.Get<CanvasPart>() ||
        HasAny(blueprint, {"anchor", "size", "width", "height", "grow", "flow", "pivot", "minWidth", "minHeight"}))
        node.Attach(std::make_shared<Layout>());
}

void Configure(Node& node, const Blueprint& blueprint) {
    Attributes attributes;
    // Set before the written attributes, so that a flow given in the template replaces it; a Row
    // starts with the flow "row".
    if (IsContainer(blueprint.Element))
        attributes.Set("flow", ToLower(blueprint.Element));
    for (const auto& [name, value] : blueprint.Attributes)
        attributes.Set(name, value);

    node.Name = attributes.GetText("name", blueprint.Element);
    ConfigureNode(node, attributes);
    AttachComponents(node, blueprint, attributes);
    // Goes over a copy, so that a component attached during the loop cannot upset it; such a
    // component is not configured here.
    for (const auto& component : std::vector(node.Components()))
        component->Configure(attributes);
    for (const std::string& name : attributes.Unread())
        Faults::Report(blueprint.Where(), "nothing reads the attribute " + name);
}

} // namespace

Node& Build(const Blueprint& blueprint, Node& parent) {
    Node& node = parent.CreateChild(blueprint.Element);
    node.Source = blueprint.Source;
    try {
        Configure(node, blueprint);
    } catch (const std::exception& error) {
        Faults::Report(blueprint.Where(), error.what());
    }
    for (const Blueprint& child : blueprint.Children)
        Build(child, node);
    return node;
}

} // namespace engine
