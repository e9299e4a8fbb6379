#pragma once

#include "engine/core/object.h"

namespace Engine {

/// A stored data object loaded with the game and owned by the asset store for the whole run.
class DataAsset : public Object {
 public:
  ~DataAsset() override = default;

 protected:
  explicit DataAsset(std::string name = {}) : Object(std::move(name)) {}
  DataAsset(const DataAsset&) = default;
};

}  // namespace Engine
