#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

class DrawList;

/// Something that draws a layer of the frame: a camera, a canvas, the debug overlay.
class View : public Component {
public:
    /// Higher is drawn later, in front.
    int Order = 0;

    /// The enabled views, back to front.
    static std::vector<View*> All();
    /// Brings the layer up to date (layout, for one). Called every frame, even when nothing is drawn.
    virtual void Prepare() {}
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Roster<View>;

    std::size_t rosterSlot_ = 0;
};

} // namespace engine
