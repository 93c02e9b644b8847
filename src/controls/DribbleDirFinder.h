#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// The free directions of a dribble touch: a fan of eleven directions around a forward direction, less
// those leading into players, off the pitch, out of view or onto the goal line, ordered by their angle
// to a reference direction; axis directions when nothing is free. The team-mates' finder; the
// opponents' (DribbleDirFinderForEnemey) changes forward, the obstacles and the reference. One query each.
class DribbleDirFinder {
public:
    static constexpr int _totalRays = 10;

    virtual ~DribbleDirFinder() = default;

    // Unit vectors, best first, never empty.
    std::vector<engine::Vector3> find(engine::Transform& myTrans, engine::Vector3 doorPos,
                                      const std::vector<engine::Ref<engine::GameObject>>& targets,
                                      float rayDis, float maxHalfDegree, engine::Vector3 preDriblleDir);
    // Off the pitch or out of the enabled camera's view.
    static bool isOut(engine::Vector3 point);
    // Whether a touch that way is free; the query's carrier, ball and obstacles.
    bool checkDirEnable(engine::Vector3 dir) const;

    // The eleven candidates of the last search, in fan order (right of forward first).
    std::vector<engine::Vector3> allDirs;
    engine::Vector3 toDoorDir{0.0f, 0.0f, 0.0f};

protected:
    // The fan's centre.
    virtual engine::Vector3 forwardDir() const;
    // The radius of the swept capsule.
    virtual float getCollideRadius() const { return 0.6f; }
    // The layers of the bodies that block.
    virtual int getEnemeyMask() const;
    // The direction the best candidate lies nearest to.
    virtual engine::Vector3 getReferDir() const;
    virtual void sortBestDir(std::vector<engine::Vector3>& dirs) const;

    engine::Vector3 facing() const;
    engine::Vector3 ballPos() const;
    static bool onCornorCam();
    // A player's skeleton root, or his object when he has none.
    static engine::Vector3 rootOf(const engine::GameObject& player);

    float _rayDis = 10;
    engine::Vector3 _doorPos{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Transform> _myTrans;
    std::vector<engine::Ref<engine::GameObject>> _targets;
    float _maxHalfDegree = 160;
    engine::Vector3 _preDriblleDir{0.0f, 0.0f, 0.0f};

private:
    void fanOut();
    void appendFallbacks(std::vector<engine::Vector3>& dirs) const;
    bool isCrossFieldEscape(engine::Vector3& escape) const;
};
