/*
 * Builds a k-d tree over a copy of the points and answers a query by a depth-first walk that skips
 * boxes too far away to matter. Build reorders the entries around medians while it writes the
 * nodes, so each node covers one unbroken run of entries. A query starts at node 0 and keeps its
 * finds in a heap of its own, leaving the tree unchanged.
 */
#include "gameplay/nearest_point_index.h"

#include <algorithm>

namespace TheGame {
namespace {

/// Few enough points that looking at each costs less than another level of boxes.
constexpr std::uint32_t LeafSize = 8;

float SquaredDistance(Engine::Vector3 a, Engine::Vector3 b) {
  const Engine::Vector3 offset = a - b;
  return glm::dot(offset, offset);
}

int LongestAxis(Engine::Vector3 min, Engine::Vector3 max) {
  const Engine::Vector3 extent = max - min;
  if (extent.x >= extent.y && extent.x >= extent.z) return 0;
  return extent.y >= extent.z ? 1 : 2;
}

}  // namespace

NearestPointIndex::NearestPointIndex(std::span<const Engine::Vector3> points) {
  _entries.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) _entries.push_back(Entry{points[i], i});
  if (!_entries.empty()) Build(0, static_cast<std::uint32_t>(_entries.size()));
}

void NearestPointIndex::Build(std::uint32_t begin, std::uint32_t end) {
  Engine::Vector3 min = _entries[begin].Position;
  Engine::Vector3 max = min;
  std::size_t lowestIndex = _entries[begin].Index;
  for (std::uint32_t i = begin + 1; i < end; ++i) {
    min = glm::min(min, _entries[i].Position);
    max = glm::max(max, _entries[i].Position);
    lowestIndex = std::min(lowestIndex, _entries[i].Index);
  }
  // Kept as an index because the recursive calls push into _nodes, which may move its elements and
  // would leave a reference dangling.
  const std::size_t node = _nodes.size();
  // SecondChild 0 can mark a leaf because node 0 is the root and so is never a child.
  _nodes.push_back(Node{min, max, lowestIndex, begin, end, 0});
  if (end - begin <= LeafSize) return;

  const int axis = LongestAxis(min, max);
  // Splitting by count leaves neither half empty even when all the points coincide, so the
  // recursion ends: 9 entries become 4 and 5, both leaves.
  const std::uint32_t middle = begin + (end - begin) / 2;
  std::nth_element(_entries.begin() + begin, _entries.begin() + middle, _entries.begin() + end,
                   [axis](const Entry& a, const Entry& b) { return a.Position[axis] < b.Position[axis]; });
  Build(begin, middle);
  // The first child's whole subtree is in the list by now, so the next free slot is the second
  // child's.
  _nodes[node].SecondChild = static_cast<std::uint32_t>(_nodes.size());
  Build(middle, end);
}

void NearestPointIndex::AppendNearest(Engine::Vector3 origin, std::size_t count,
                                      std::vector<std::size_t>& nearest) const {
  if (count == 0 || _nodes.empty()) return;
  Search search{origin, count, {}};
  search.Best.reserve(std::min(count, _entries.size()));
  Visit(0, search);
  // Turns the heap into ascending order, nearest first; it is no longer a heap afterwards, so this
  // must follow the whole walk.
  std::sort_heap(search.Best.begin(), search.Best.end());
  for (const Found& found : search.Best) nearest.push_back(found.Index);
}

void NearestPointIndex::Visit(std::uint32_t index, Search& search) const {
  const Node& node = _nodes[index];
  if (node.SecondChild == 0) {
    for (std::uint32_t i = node.Begin; i < node.End; ++i) Offer(_entries[i], search);
    return;
  }
  std::uint32_t nearer = index + 1;
  std::uint32_t farther = node.SecondChild;
  float nearerBound = LowerBound(_nodes[nearer], search.Origin);
  float fartherBound = LowerBound(_nodes[farther], search.Origin);
  if (fartherBound < nearerBound) {
    std::swap(nearer, farther);
    std::swap(nearerBound, fartherBound);
  }
  if (MayImprove(_nodes[nearer], nearerBound, search)) Visit(nearer, search);
  // Tested only after the nearer child was searched, since its finds may have lowered the distance
  // to beat.
  if (MayImprove(_nodes[farther], fartherBound, search)) Visit(farther, search);
}

void NearestPointIndex::Offer(const Entry& entry, Search& search) {
  const Found found{SquaredDistance(entry.Position, search.Origin), entry.Index};
  if (search.Best.size() < search.Count) {
    search.Best.push_back(found);
    std::push_heap(search.Best.begin(), search.Best.end());
  } else if (found < search.Best.front()) {
    std::pop_heap(search.Best.begin(), search.Best.end());
    // pop_heap has moved the worst find to the back, where the new one replaces it, so the list
    // stays at Count.
    search.Best.back() = found;
    std::push_heap(search.Best.begin(), search.Best.end());
  }
}

float NearestPointIndex::LowerBound(const Node& node, Engine::Vector3 origin) {
  // An axis on which the origin lies within the box adds nothing: for a box from 0 to 2 in x and
  // an origin at x = 5, level with it on the other axes, the bound is 9.
  Engine::Vector3 gap{0, 0, 0};
  for (int axis = 0; axis < 3; ++axis) {
    if (origin[axis] < node.Min[axis]) {
      gap[axis] = node.Min[axis] - origin[axis];
    } else if (origin[axis] > node.Max[axis]) {
      gap[axis] = origin[axis] - node.Max[axis];
    }
  }
  return glm::dot(gap, gap);
}

bool NearestPointIndex::MayImprove(const Node& node, float lowerBound, const Search& search) {
  // Until the list is full a point at any distance is wanted, so no box may be skipped.
  if (search.Best.size() < search.Count) return true;
  const Found& toBeat = search.Best.front();
  return lowerBound < toBeat.SquaredDistance ||
         (lowerBound == toBeat.SquaredDistance && node.LowestIndex < toBeat.Index);
}

}  // namespace TheGame
