#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace TheGame {

/// A fixed set of points, indexed once so that the nearest ones to any origin are found without
/// looking at them all (a k-d tree with a bounding box per node). Nearness is the squared
/// distance as the spread judges it, `glm::dot(point − origin, point − origin)` in float, and equal
/// distances go to the lower index, so the answer is exactly the head of a stable sort of all the
/// points by that distance. The index keeps a copy of the points; nothing refers to the span.
class NearestPointIndex {
 public:
  explicit NearestPointIndex(std::span<const Engine::Vector3> points);

  /// Appends to `nearest` the indices of the `count` points nearest to `origin` (all of them when
  /// there are fewer), nearest first, equal distances by index.
  void AppendNearest(Engine::Vector3 origin, std::size_t count, std::vector<std::size_t>& nearest) const;

 private:
  struct Entry {
    Engine::Vector3 Position;
    std::size_t Index;
  };
  /// The entries [Begin, End), their bounding box and their lowest index. An inner node's first
  /// child follows it in the node list and its second child is at `SecondChild`; a leaf has
  /// `SecondChild` 0.
  struct Node {
    Engine::Vector3 Min;
    Engine::Vector3 Max;
    std::size_t LowestIndex;
    std::uint32_t Begin;
    std::uint32_t End;
    std::uint32_t SecondChild;
  };
  /// A point found so far: ordered by distance, then index.
  struct Found {
    float SquaredDistance;
    std::size_t Index;
    bool operator<(const Found& other) const {
      return SquaredDistance < other.SquaredDistance ||
             (SquaredDistance == other.SquaredDistance && Index < other.Index);
    }
  };
  /// The `count` best found so far, as a max-heap: the front is the one to beat.
  struct Search {
    Engine::Vector3 Origin;
    std::size_t Count;
    std::vector<Found> Best;
  };

  void Build(std::uint32_t begin, std::uint32_t end);
  void Visit(std::uint32_t node, Search& search) const;
  static void Offer(const Entry& entry, Search& search);
  /// No point of the node is nearer to `origin` than this, in the same float arithmetic: each
  /// rounded coordinate difference is at least the rounded gap to the box, and rounding keeps order.
  static float LowerBound(const Node& node, Engine::Vector3 origin);
  /// Whether a node this far may still hold a point for the list: at the distance to beat, only a
  /// lower index wins.
  static bool MayImprove(const Node& node, float lowerBound, const Search& search);

  std::vector<Entry> _entries;
  std::vector<Node> _nodes;
};

}  // namespace TheGame
