/*
 * Keeps a current context per thread that maps source objects to their copies and collects the
 * references to redirect. Sources must be added before references are copied, because only
 * references to known sources are tracked; copies can be mapped later, but before Finish.
 */
#include "engine/core/instantiation_context.h"

#include <vector>

#include "engine/core/ref.h"

namespace Engine {
namespace {
thread_local InstantiationContext* CurrentContext = nullptr;
}

InstantiationContext::InstantiationContext() : _previous(CurrentContext) { CurrentContext = this; }

InstantiationContext::~InstantiationContext() {
  // Finish has already restored the previous context, and a newer one may be current by now, which
  // must not be overwritten.
  if (!_finished) CurrentContext = _previous;
}

InstantiationContext* InstantiationContext::Current() { return CurrentContext; }

// The null entry marks a source whose copy does not exist yet; emplace leaves an existing mapping
// alone.
void InstantiationContext::AddSource(const Object* source) { _copies.emplace(source, nullptr); }

void InstantiationContext::MapCopy(const Object* source, Object* copy) { _copies[source] = copy; }

bool InstantiationContext::IsSource(const Object* object) const { return _copies.contains(object); }

Object* InstantiationContext::CopyOf(const Object* source) const {
  auto found = _copies.find(source);
  return found == _copies.end() ? nullptr : found->second;
}

void InstantiationContext::Track(RefBase* reference) { _tracked.insert(reference); }

void InstantiationContext::Untrack(RefBase* reference) { _tracked.erase(reference); }

void InstantiationContext::Finish() {
  // Leave the context first so that retargeting does not track again.
  CurrentContext = _previous;
  _finished = true;
  std::vector<RefBase*> tracked(_tracked.begin(), _tracked.end());
  _tracked.clear();
  for (RefBase* reference : tracked) {
    // CopyOf is null for a source that never got a copy, so such a reference keeps its target.
    if (Object* copy = CopyOf(reference->GetObject())) reference->Retarget(copy);
  }
}

}  // namespace Engine
