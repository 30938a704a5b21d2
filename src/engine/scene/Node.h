#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace engine {

class Component;

/// An object of the scene: a name, a place, children and components.
///
/// Its place is a transform and, for the canvas, a rectangle hung on anchors in its parent's rectangle. World objects
/// leave the rectangle at size zero, where anchors make no difference.
class Node final : public Object {
public:
    std::string Name;
    Label Tag;
    /// The template that this node is the root of; empty for any other node.
    Label Source;
    /// For a child of the scene's root: loading another scene leaves it standing.
    bool KeepAcrossScenes = false;

    // The tree.

    Node& CreateChild(std::string name, bool active = true);
    Node* Parent() const { return parent_; }
    /// Becomes the last child of `parent`, keeping its anchored position, or else its position in the world.
    void SetParent(Node& parent, bool keepWorldPosition = false);
    /// For walks that change nothing; otherwise walk `ChildrenSnapshot()`.
    const std::vector<std::shared_ptr<Node>>& Children() const { return children_; }
    std::vector<std::shared_ptr<Node>> ChildrenSnapshot() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    bool IsWithin(const Node& ancestor) const;
    std::string Path() const;

    /// Later siblings are drawn in front on the canvas.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The descendant of that name, active or not; one inside a nested template only when there is no other.
    /// "Price/TxtCount" looks for "TxtCount" below "Price".
    Node* Find(std::string_view name) const;

    void Destroy();
    void DestroyChildren();

    // Activity.

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components.

    /// Adds a component and runs its creation step at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        Create(*component);
        return *component;
    }
    /// Adds a component but holds back its creation step, for a tree that must be whole first; see `CreateAll`.
    void Attach(std::shared_ptr<Component> component);
    /// Runs the creation steps held back in this tree, children before their parents.
    void CreateAll();
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    /// The first component of that class, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }
    /// These look at this node first, and at inactive nodes too.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    // The transform. Depth (z) adds up along the tree and is not scaled; more negative is nearer.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, depth_)); }
    Vec3 Position() const {
        const Affine& toWorld = LocalToWorld();
        return {toWorld.X, toWorld.Y, worldDepth_};
    }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    Quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quat rotation);
    Quat Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
    /// Degrees, anticlockwise.
    void SetAngle(float degrees) { SetLocalRotation(FromEuler({0, 0, degrees})); }
    const Affine& LocalToWorld() const {
        if (worldIsStale_)
            UpdateWorld();
        return toWorld_;
    }
    /// Asks for the memory of the transform, ahead of a walk over many nodes.
    void PrefetchTransform() const { __builtin_prefetch(&toWorld_); }
    Vec2 WorldToLocal(Vec2 point) const { return LocalToWorld().Inverse()(point); }

    // The rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of this one.

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// Where the pivot is, from its place between the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// The rectangle about the pivot, which is the local origin.
    Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    Rect WorldRect() const { return LocalToWorld()(LocalRect()); }

    /// Asks for a new layout of this node and its ancestors. Changes of size, activity and children do so themselves.
    void InvalidateLayout();
    bool LayoutIsStale = true;

private:
    friend class Component;
    friend class Scene;

    template <class T>
    void Collect(std::vector<T*>& all) const {
        if (T* found = Get<T>())
            all.push_back(found);
        for (const auto& child : children_)
            child->Collect(all);
    }

    static void Create(Component& component);
    Node* FindByName(std::string_view name, bool enterTemplates) const;
    void Detach();
    void UpdateActivity();
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void UpdateSize();
    void InvalidateWorld();
    void UpdateWorld() const;

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool tearingDown_ = false;

    mutable bool worldIsStale_ = true;
    mutable Affine toWorld_;
    mutable float worldDepth_ = 0;

    Vec2 anchoredPosition_{0};
    float depth_ = 0;
    Vec3 scale_{1};
    Quat rotation_{1, 0, 0, 0};
    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    Vec2 sizeDelta_{0}, size_{0};
};

} // namespace engine
