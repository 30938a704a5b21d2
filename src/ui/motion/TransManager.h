#pragma once

#include "core/Singleton.h"
#include "ui/motion/Trans.h"

namespace game {

/// Holds the running `Trans` records, one to an object, and advances them every frame on game time.
class TransManager : public Singleton<TransManager> {
public:
    static TransManager& instance() { return Instance(); }

    bool PauseFlag = false;

    /// The object's record, a new one if it has none.
    Trans& Get(Node& obj);
    /// Replaces the record that the same object had.
    void Add(std::shared_ptr<Trans> trans);
    Trans* GetTransData(const Node& obj) const;
    /// The object stays where it is, and no callback runs.
    void Delete(const Node& obj);
    void AllDelete() { TransList.clear(); }
    void AllPause() { PauseFlag = true; }
    void AllResume() { PauseFlag = false; }
    void AllSkip();

private:
    void Update() override;

    std::vector<std::shared_ptr<Trans>> TransList;
};

/// Hands out a channel of an object, reset: `TransAni::Scale(node).set(true, Vec3(1), 0.5f, TransType::spring);`
struct TransAni {
    static PositionTrans& position(Node& obj);
    static ScaleTrans& Scale(Node& obj);
    static RotationTrans& Rotate(Node& obj);
    static void DeleteTrans(const Node& obj);
};

struct TransLib {
    /// Swells from the first scale, by way of the middle one, to the last.
    static void set_BtnPunch(Node& obj, float time, float strtScale, float middleScale, float endScale);
};

} // namespace game
