/*
 * Keeps the tree of nodes and derives three things from it: activity, size and world transform.
 * Changes of activity and size are pushed down at once and stop at nodes whose result stays the
 * same. World transforms are only marked stale on the way down and worked out when read, parent
 * first. Stale layouts are marked upwards, to the root. Walks that call into components use copies
 * of the lists, since those calls may change the tree.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

namespace engine {

Node& Node::CreateChild(std::string name, bool active) {
    if (!IsAlive())
        throw std::logic_error("cannot add " + name + " to the destroyed " + Name);
    Node& child = *children_.emplace_back(std::make_shared<Node>());
    child.Name = std::move(name);
    child.parent_ = this;
    child.activeSelf_ = active;
    // A child made active below an inactive parent still starts inactive in the hierarchy.
    child.activeInHierarchy_ = active && activeInHierarchy_;
    InvalidateLayout();
    return child;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    // `IsWithin` counts the node itself, so this also refuses a node as its own parent, and no
    // cycle can form.
    if (!IsAlive() || !parent.IsAlive() || parent.IsWithin(*this))
        throw std::logic_error("cannot move " + Name + " into " + parent.Name);
    // Read while the old parent still counts; after `Detach` it would give another place.
    const Vec3 position = Position();
    // `Detach` drops the old parent's reference, so this one keeps the node alive until the new
    // parent holds it.
    const auto self = std::static_pointer_cast<Node>(shared_from_this());
    Detach();
    parent_ = &parent;
    parent.children_.push_back(self);
    parent.InvalidateLayout();
    InvalidateWorld();
    UpdateSize();
    if (keepWorldPosition)
        SetPosition(position);
    UpdateActivity();
}

void Node::Detach() {
    if (Node* parent = std::exchange(parent_, nullptr)) {
        std::erase_if(parent->children_, [this](const auto& child) { return child.get() == this; });
        parent->InvalidateLayout();
    }
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// The root's name is left out unless the root itself is asked: B below A below the root gives
// "A/B".
std::string Node::Path() const {
    return parent_ && parent_->parent_ ? parent_->Path() + '/' + Name : Name;
}

int Node::SiblingIndex() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    const auto from = parent_->children_.begin() + SiblingIndex();
    // The target is the index after the move. With A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    if (from == to)
        return;
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    parent_->InvalidateLayout();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Each part of the path may lie at any depth below the one before. There is no going back: once
// the first part has matched a node, the rest is sought below that node only.
Node* Node::Find(std::string_view name) const {
    const auto slash = name.find('/');
    Node* found = FindByName(name.substr(0, slash), false);
    if (!found)
        found = FindByName(name.substr(0, slash), true);
    return found && slash != std::string_view::npos ? found->Find(name.substr(slash + 1)) : found;
}

Node* Node::FindByName(std::string_view name, bool enterTemplates) const {
    // Direct children are compared first, so a nearer node wins over one deep in an earlier
    // sibling. The root of a nested template can be found here too; only what lies below it is
    // held back.
    for (const auto& child : children_) {
        if (child->Name == name)
            return child.get();
    }
    for (const auto& child : children_) {
        if (!enterTemplates && !child->Source.empty())
            continue;
        if (Node* found = child->FindByName(name, enterTemplates))
            return found;
    }
    return nullptr;
}

void Node::DestroyChildren() {
    // From the back, so that the remaining children need not move up each time.
    const auto children = ChildrenSnapshot();
    std::for_each(children.rbegin(), children.rend(), [](const auto& child) { child->Destroy(); });
}

void Node::Destroy() {
    // Set at the very start, so that a component's last step may call `Destroy` again without
    // effect.
    if (std::exchange(tearingDown_, true))
        return;
    Scene::Get().Bury(shared_from_this());
    // Components go before the children, so that their last steps can still reach their widgets.
    while (!components_.empty())
        std::shared_ptr(components_.back())->Destroy();
    // Only now do `Attach` and `CreateChild` begin to throw. A component added during the last
    // steps above is still taken by that loop.
    MarkDestroyed();
    activeInHierarchy_ = false;
    for (const auto& child : std::exchange(children_, {})) {
        // With no parent, the child's own `Detach` has nothing to search. Its components therefore
        // see no parent in their last steps.
        child->parent_ = nullptr;
        child->Destroy();
    }
    Detach();
}

void Node::SetActive(bool active) {
    if (active == activeSelf_)
        return;
    activeSelf_ = active;
    if (parent_)
        parent_->InvalidateLayout();
    UpdateActivity();
}

void Node::UpdateActivity() {
    const bool active = IsAlive() && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_)
        return;
    // Stored before the walk, because children and components read it to work out their own state.
    // An inactive child stays as it was, so the walk ends there.
    activeInHierarchy_ = active;
    for (const auto& child : ChildrenSnapshot())
        child->UpdateActivity();
    for (const auto& component : std::vector(components_))
        component->UpdateActivity();
}

void Node::Attach(std::shared_ptr<Component> component) {
    if (!IsAlive())
        throw std::logic_error("cannot add a component to the destroyed " + Name);
    // Node and component now own each other; `Component::Destroy` breaks the cycle by taking the
    // component off the list.
    component->node_ = std::static_pointer_cast<Node>(shared_from_this());
    components_.push_back(std::move(component));
    InvalidateLayout();
}

void Node::Create(Component& component) {
    component.Create();
}

void Node::CreateAll() {
    for (const auto& child : ChildrenSnapshot())
        child->CreateAll();
    // Components that were created earlier ignore the call, so a tree may be walked again after
    // additions.
    for (const auto& component : std::vector(components_))
        component->Create();
}

Vec3 Node::LocalPosition() const {
    return {anchoredPosition_ + AnchorPoint(), depth_};
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(depth_, position.z) != position.z)
        InvalidateWorld();
    SetAnchoredPosition(Vec2(position) - AnchorPoint());
}

void Node::SetPosition(Vec3 position) {
    // Depth only adds up, so it is a plain difference: for a world z of 5 below a parent at 3, the
    // local depth is 2.
    SetLocalPosition(parent_ ? Vec3(parent_->WorldToLocal(position), position.z - parent_->Position().z) : position);
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale)
        InvalidateWorld();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(rotation_, rotation) != rotation)
        InvalidateWorld();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_)
        return;
    anchorMin_ = min;
    anchorMax_ = max;
    InvalidateWorld();
    UpdateSize();
}

void Node::SetPivot(Vec2 pivot) {
    // The pivot shifts this node's anchor point and those of its children, but no sizes, so there
    // is no `UpdateSize`.
    if (std::exchange(pivot_, pivot) != pivot)
        InvalidateWorld();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition_, position) != position)
        InvalidateWorld();
}

void Node::SetSizeDelta(Vec2 delta) {
    sizeDelta_ = delta;
    UpdateSize();
}

Vec2 Node::AnchorSpan() const {
    // Anchors 0 and 1 in a parent 200 wide span 200, so a size delta of -20 makes the node 180
    // wide.
    return parent_ ? (anchorMax_ - anchorMin_) * parent_->size_ : Vec2(0);
}

Vec2 Node::AnchorPoint() const {
    // Measured from the parent's pivot, which is its local origin. With both anchors at 1 and the
    // parent's pivot at 0.5, a width of 200 gives (1 - 0.5) * 200 = 100, the right edge.
    return parent_ ? (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_) * parent_->size_ : Vec2(0);
}

void Node::UpdateSize() {
    const Vec2 size = AnchorSpan() + sizeDelta_;
    if (size == size_)
        return;
    size_ = size;
    // Children hang on anchors in this rectangle, so their places move even where their sizes do
    // not.
    InvalidateWorld();
    InvalidateLayout();
    for (const auto& child : ChildrenSnapshot())
        child->UpdateSize();
    // Told after the children, so that `OnResized` finds their new sizes.
    for (const auto& component : std::vector(components_)) {
        if (component->IsActiveAndEnabled())
            component->Call(&Component::OnResized);
    }
}

void Node::InvalidateLayout() {
    for (Node* node = this; node; node = node->parent_)
        node->LayoutIsStale = true;
}

void Node::InvalidateWorld() {
    // A node is brought up to date only after its parent, so below a stale node everything is stale already.
    if (std::exchange(worldIsStale_, true))
        return;
    for (const auto& child : children_)
        child->InvalidateWorld();
}

void Node::UpdateWorld() const {
    const Vec3 position = LocalPosition();
    // A quarter turn about z has z and w near 0.707: with scale 1 the x axis becomes (0, 1) and
    // the y axis (-1, 0).
    const auto [x, y, z, w] = std::array{rotation_.x, rotation_.y, rotation_.z, rotation_.w};
    // The rotation as seen along the z axis.
    const Affine local{(1 - 2 * (y * y + z * z)) * scale_.x,
                       2 * (x * y + z * w) * scale_.x,
                       2 * (x * y - z * w) * scale_.y,
                       (1 - 2 * (x * x + z * z)) * scale_.y,
                       position.x,
                       position.y};
    // `LocalToWorld` brings a stale parent up to date first, and the next line relies on that when
    // it reads the parent's `worldDepth_` directly.
    toWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldDepth_ = depth_ + (parent_ ? parent_->worldDepth_ : 0);
    worldIsStale_ = false;
}

} // namespace engine
