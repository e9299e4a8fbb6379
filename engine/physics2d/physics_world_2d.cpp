/*
 * Keeps one entry per joined collider, with its convex pieces as leaves of a Box2D bounding-box
 * tree. Queries and steps first sync the entries with their transforms, then let the tree pick
 * candidates and test the exact shapes. Each step compares the trigger pairs that meet now with
 * the stored touching pairs and tells listeners the difference. Listeners may add or remove
 * colliders during a callback, so code that continues after one looks entries up again by key.
 */
#include "engine/physics2d/physics_world_2d.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/physics2d/box2d/box2d_shapes.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/trigger_listener_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// Where a collider's transform puts it in the plane.
struct Pose {
  Vector2 Position{0, 0};
  float AngleRadians = 0;
  Vector2 Scale{1, 1};

  bool IsFinite() const {
    return std::isfinite(Position.x) && std::isfinite(Position.y) && std::isfinite(AngleRadians) &&
           std::isfinite(Scale.x) && std::isfinite(Scale.y);
  }
  friend bool operator==(const Pose&, const Pose&) = default;
};

Pose PoseOf(const Transform& transform) {
  const Vector3 position = transform.Position();
  // The angle comes from the right axis projected onto x/y: a right axis of (0, 1, 0) gives a
  // quarter turn, pi / 2.
  const Vector3 right = transform.Right();
  const Vector3 scale = transform.LossyScale();
  return {{position.x, position.y}, std::atan2(right.y, right.x), {scale.x, scale.y}};
}

bool IsFinite(const b2AABB& box) { return box.lowerBound.IsValid() && box.upperBound.IsValid(); }

/// A pair of colliders by creation number, smaller first.
using Pair = std::pair<std::uint64_t, std::uint64_t>;

// Both (7, 3) and (3, 7) become (3, 7), so a set holds the pair once whichever collider finds it.
Pair MakePair(std::uint64_t a, std::uint64_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }

/// Collects the proxies a tree query meets.
struct ProxyCollector {
  std::vector<int32> Proxies;
  bool QueryCallback(int32 proxy) {
    Proxies.push_back(proxy);
    // Returning false would end the tree query at the first hit.
    return true;
  }
};

}  // namespace

struct PhysicsWorld2D::Impl {
  struct Entry;

  // The tree stores the address of each piece as user data, so a piece must not move in memory
  // while it has a proxy.
  struct Piece {
    Box2DShapes::Piece Shape;
    int32 Proxy = b2_nullNode;
    // Entries are allocated on the heap one by one, so this pointer survives changes to the map.
    Entry* Owner = nullptr;
  };

  struct Entry {
    std::uint64_t Key = 0;
    Ref<Collider2D> Collider;
    std::vector<Piece> Pieces;
    b2Transform Place{b2Vec2(0, 0), b2Rot(0)};
    Pose LastPose;
    std::uint32_t Revision = 0;
    /// Pieces and place match LastPose and Revision.
    bool Built = false;
    /// Reporting its exits on the way out; no longer met by queries.
    bool Leaving = false;
  };

  b2DynamicTree Tree;
  // Ordered by creation number, which makes iteration run in creation order.
  std::map<std::uint64_t, std::unique_ptr<Entry>> Entries;
  // Pairs recorded as entered whose exit has not been handled yet.
  std::set<Pair> Touching;

  Entry* Find(std::uint64_t key) {
    auto found = Entries.find(key);
    return found == Entries.end() ? nullptr : found->second.get();
  }

  // Proxies go before the pieces, because the tree points at them. Clearing Built makes the next
  // sync build the entry anew.
  void DropPieces(Entry& entry) {
    for (Piece& piece : entry.Pieces) {
      if (piece.Proxy != b2_nullNode) Tree.DestroyProxy(piece.Proxy);
    }
    entry.Pieces.clear();
    entry.Built = false;
  }

  /// Moves an entry to its collider's transform and outline, rebuilding only what changed.
  void Sync(Entry& entry) {
    const Collider2D* collider = entry.Collider.Get();
    // Rebuilding here would put the pieces back into the tree while the exits are still being
    // reported.
    if (entry.Leaving) return;
    if (collider == nullptr) return DropPieces(entry);
    const Pose pose = PoseOf(collider->GetTransform());
    const std::uint32_t revision = collider->ShapeRevision();
    if (entry.Built && pose == entry.LastPose && revision == entry.Revision) return;
    // Scale is baked into the corners and radii, so a new scale needs new pieces. Moving or
    // turning changes only Place and keeps them.
    const bool reshape = !entry.Built || pose.Scale != entry.LastPose.Scale || revision != entry.Revision;
    if (reshape) DropPieces(entry);
    entry.LastPose = pose;
    entry.Revision = revision;
    // Built stays false, so every later sync tries again until the pose is finite.
    if (!pose.IsFinite()) return DropPieces(entry);
    entry.Place = b2Transform(b2Vec2(pose.Position.x, pose.Position.y), b2Rot(pose.AngleRadians));
    if (reshape) {
      for (Box2DShapes::Piece& shape : Box2DShapes::Build(collider->LocalShape(), pose.Scale)) {
        // No proxy is created until the vector has stopped growing, since growth would move pieces
        // the tree already points at.
        entry.Pieces.push_back({std::move(shape), b2_nullNode, &entry});
      }
    }
    PlacePieces(entry);
  }

  /// Puts the pieces into the tree at their bounds; a collider whose bounds overflow meets nothing.
  void PlacePieces(Entry& entry) {
    // All bounds are worked out before the tree is touched, so a collider is never placed with
    // only some of its pieces.
    std::vector<b2AABB> bounds;
    for (const Piece& piece : entry.Pieces)
      bounds.push_back(Box2DShapes::Bounds(Box2DShapes::AsShape(piece.Shape), entry.Place));
    if (!std::all_of(bounds.begin(), bounds.end(), IsFinite)) return DropPieces(entry);
    for (std::size_t i = 0; i < entry.Pieces.size(); ++i) {
      Piece& piece = entry.Pieces[i];
      if (piece.Proxy == b2_nullNode) {
        piece.Proxy = Tree.CreateProxy(bounds[i], &piece);
      } else {
        // The displacement is zero because it only serves to stretch the stored bounds along a
        // predicted motion.
        Tree.MoveProxy(piece.Proxy, bounds[i], b2Vec2(0, 0));
      }
    }
    // An outline without pieces also gets here and counts as built, so it is not rebuilt at each
    // sync.
    entry.Built = true;
  }

  void SyncAll() {
    for (auto& [key, entry] : Entries) Sync(*entry);
  }

  /// The pieces whose tree bounds meet the box.
  std::vector<const Piece*> Candidates(const b2AABB& box) const {
    std::vector<const Piece*> pieces;
    // The tree is only searched with finite boxes; a query with NaN or infinite bounds finds
    // nothing.
    if (!IsFinite(box)) return pieces;
    ProxyCollector collector;
    Tree.Query(&collector, box);
    for (int32 proxy : collector.Proxies) pieces.push_back(static_cast<const Piece*>(Tree.GetUserData(proxy)));
    return pieces;
  }

  std::vector<Collider2D*> InCreationOrder(const std::set<std::uint64_t>& keys) {
    std::vector<Collider2D*> colliders;
    // Each key must still have an entry. Callers pass keys gathered just before, with no listener
    // call in between.
    for (std::uint64_t key : keys) colliders.push_back(Find(key)->Collider.Get());
    return colliders;
  }

  // Needs a live collider. Entries reached through the tree after a sync have one, because syncing
  // drops the pieces of a collider that is gone.
  static bool OnLayers(const Entry& entry, LayerMask layers) {
    return layers.Contains(entry.Collider->GetSceneObject().Layer());
  }

  /// Every collider on the layers whose outline meets the placed query shape.
  std::set<std::uint64_t> Overlapping(const b2Shape& query, LayerMask layers) {
    SyncAll();
    // Query shapes are already built in world coordinates, so they are placed without a shift or
    // turn.
    const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    std::set<std::uint64_t> keys;
    for (const Piece* piece : Candidates(Box2DShapes::Bounds(query, identity))) {
      const Entry& owner = *piece->Owner;
      // A collider with several pieces needs only one hit, and both checks here are cheaper than
      // the exact test.
      if (keys.contains(owner.Key) || !OnLayers(owner, layers)) continue;
      if (Box2DShapes::Overlap(query, identity, Box2DShapes::AsShape(piece->Shape), owner.Place))
        keys.insert(owner.Key);
    }
    return keys;
  }

  static bool Covers(const Entry& entry, Vector2 point) {
    return std::any_of(entry.Pieces.begin(), entry.Pieces.end(), [&](const Piece& piece) {
      return Box2DShapes::Contains(Box2DShapes::AsShape(piece.Shape), entry.Place, point);
    });
  }

  /// The pairs with a trigger whose outlines meet now.
  std::set<Pair> CurrentTriggerPairs() const {
    std::set<Pair> pairs;
    for (const auto& [key, entry] : Entries) {
      // Entries that are leaving, lost their collider or have non-finite bounds are not built, so
      // the collider is not dereferenced for them.
      if (!entry->Built || !entry->Collider->IsTrigger()) continue;
      for (const Piece& piece : entry->Pieces) {
        const b2Shape& shape = Box2DShapes::AsShape(piece.Shape);
        for (const Piece* other : Candidates(Box2DShapes::Bounds(shape, entry->Place))) {
          // Pieces of one collider can touch each other, as triangles of a polygon do along shared
          // edges.
          if (other->Owner == entry.get()) continue;
          const Pair pair = MakePair(key, other->Owner->Key);
          // Two triggers find each other from both sides, and several pieces may meet; one hit
          // settles the pair.
          if (pairs.contains(pair)) continue;
          if (Box2DShapes::Overlap(shape, entry->Place, Box2DShapes::AsShape(other->Shape), other->Owner->Place)) {
            pairs.insert(pair);
          }
        }
      }
    }
    return pairs;
  }

  // Returns a copy, so the caller can erase the pair from Touching and still use it.
  std::optional<Pair> FirstTouchingPairWith(std::uint64_t key) const {
    for (const Pair& pair : Touching) {
      if (pair.first == key || pair.second == key) return pair;
    }
    return std::nullopt;
  }

  /// Tells the listeners on both objects, as long as both colliders live.
  void Report(const Pair& pair, bool entered) {
    const Entry* firstEntry = Find(pair.first);
    const Entry* secondEntry = Find(pair.second);
    if (firstEntry == nullptr || secondEntry == nullptr) return;
    // The references are copied out because a listener may cause the entries to be erased.
    const Ref<Collider2D> first = firstEntry->Collider;
    const Ref<Collider2D> second = secondEntry->Collider;
    if (first && second) NotifyListeners(*first, *second, entered);
    // Checked again, since the first round of listeners may have destroyed either collider.
    if (first && second) NotifyListeners(*second, *first, entered);
  }

  bool InWorld(std::uint64_t key) {
    const Entry* entry = Find(key);
    return entry != nullptr && !entry->Leaving;
  }
};

PhysicsWorld2D::PhysicsWorld2D(CreationKey) : RuntimeSubsystem("Physics World 2D"), _impl(std::make_unique<Impl>()) {}

// Defined here because destroying the unique_ptr needs the complete Impl type.
PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::DestroyNow() {
  Log::Warning("The 2D physics world cannot be destroyed: it lives as long as its runtime.");
}

void PhysicsWorld2D::Add(Collider2D& collider) {
  if (Impl::Entry* existing = _impl->Find(collider.CreationNumber())) {
    // Switched back on while its exits were being reported: it stays.
    existing->Leaving = false;
    return;
  }
  auto entry = std::make_unique<Impl::Entry>();
  entry->Key = collider.CreationNumber();
  entry->Collider = &collider;
  // The entry starts without pieces; the next sync builds them and puts them into the tree.
  _impl->Entries.emplace(entry->Key, std::move(entry));
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
  const std::uint64_t key = collider.CreationNumber();
  Impl::Entry* entry = _impl->Find(key);
  // A repeated removal from a listener stops here while the outer call is still reporting.
  if (entry == nullptr || entry->Leaving) return;
  // The entry stays in the map until the exits are out, because Report finds both colliders
  // through it.
  entry->Leaving = true;
  _impl->DropPieces(*entry);
  // One pair at a time: listeners may take other colliders out of the world meanwhile.
  while (std::optional<Pair> pair = _impl->FirstTouchingPairWith(key)) {
    // Erased before the report, so the loop moves on and nested calls cannot report the same exit
    // twice.
    _impl->Touching.erase(*pair);
    _impl->Report(*pair, false);
  }
  // Looked up again because a listener may have switched the collider back on, which keeps the
  // entry, or a nested removal may have erased it already.
  if (Impl::Entry* left = _impl->Find(key); left != nullptr && left->Leaving) _impl->Entries.erase(key);
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, LayerMask layers) {
  return _impl->InCreationOrder(_impl->Overlapping(Box2DShapes::Circle(center, radius), layers));
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                                    LayerMask layers) {
  const float radians = angleDegrees * (b2_pi / 180.0f);
  return _impl->InCreationOrder(_impl->Overlapping(Box2DShapes::Box(center, size, radians), layers));
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 point, LayerMask layers) {
  _impl->SyncAll();
  std::set<std::uint64_t> keys;
  // The tree pads its stored bounds, so a candidate may still miss the point; Covers decides
  // exactly.
  for (const Impl::Piece* piece : _impl->Candidates(b2AABB{b2Vec2(point.x, point.y), b2Vec2(point.x, point.y)})) {
    const Impl::Entry& owner = *piece->Owner;
    if (Impl::OnLayers(owner, layers) && Impl::Covers(owner, point)) keys.insert(owner.Key);
  }
  // The smallest key belongs to the collider created first.
  return keys.empty() ? nullptr : _impl->Find(*keys.begin())->Collider.Get();
}

bool PhysicsWorld2D::ColliderContains(const Collider2D& collider, Vector2 point) {
  Impl::Entry* entry = _impl->Find(collider.CreationNumber());
  if (entry == nullptr || entry->Leaving) return false;
  // Only this entry is synced, as the other colliders do not affect the answer.
  _impl->Sync(*entry);
  return Impl::Covers(*entry, point);
}

void PhysicsWorld2D::SimulateStep(float /*seconds*/) {
  _impl->SyncAll();
  const std::set<Pair> now = _impl->CurrentTriggerPairs();
  std::vector<Pair> exits;
  std::vector<Pair> enters;
  // Both sets are sorted, as set_difference requires. With (1, 2) and (1, 3) touching before and
  // (1, 3) and (2, 4) now, (1, 2) exits and (2, 4) enters.
  std::set_difference(_impl->Touching.begin(), _impl->Touching.end(), now.begin(), now.end(),
                      std::back_inserter(exits));
  std::set_difference(now.begin(), now.end(), _impl->Touching.begin(), _impl->Touching.end(),
                      std::back_inserter(enters));
  // Listeners may change the world while they run: each change is checked again before it is reported.
  for (const Pair& pair : exits) {
    // Nothing is erased if an earlier listener took one of the colliders out, as Remove has then
    // reported the exit.
    if (_impl->Touching.erase(pair) > 0) _impl->Report(pair, false);
  }
  for (const Pair& pair : enters) {
    // The pair is recorded before the report, so a listener that disables one of the colliders
    // still causes the matching exit.
    if (_impl->InWorld(pair.first) && _impl->InWorld(pair.second) && _impl->Touching.insert(pair).second)
      _impl->Report(pair, true);
  }
}

void PhysicsWorld2D::NotifyListeners(Collider2D& self, Collider2D& other, bool entered) {
  const Ref<Collider2D> selfRef(self);
  const Ref<Collider2D> otherRef(other);
  // Listeners are gathered first because a callback may add or remove components, which would
  // disturb iteration over the object's own list.
  std::vector<Ref<Component>> listeners;
  for (const auto& component : self.GetSceneObject().Components()) {
    if (dynamic_cast<ITriggerListener2D*>(component.get()) != nullptr) listeners.emplace_back(component.get());
  }
  for (const Ref<Component>& listener : listeners) {
    // Tested before each call, since the previous listener may have destroyed a participant or
    // deactivated the object.
    if (!listener || !selfRef || !otherRef || !selfRef->GetSceneObject().ActiveInHierarchy()) continue;
    auto& target = dynamic_cast<ITriggerListener2D&>(*listener);
    // Exceptions are caught per listener, so the remaining listeners and pairs are still handled.
    try {
      if (entered) {
        target.onTriggerEnter2D(*otherRef);
      } else {
        target.onTriggerExit2D(*otherRef);
      }
    } catch (const std::exception& error) {
      Log::Error(error.what());
    } catch (...) {
      Log::Error("Unknown exception in a trigger callback of " + listener->TypeName() + " on " +
                 listener->GetSceneObject().Name());
    }
  }
}

}  // namespace Engine
