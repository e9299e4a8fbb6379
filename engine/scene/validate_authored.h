#pragma once

namespace Engine {

class Scene;
class SceneObject;

/// Runs `onValidate` of every component at and below `root`, inactive objects and disabled
/// components included, objects depth first and each object's components in order: what an
/// editor does once content has configured them. Each call sits behind the hooks' exception
/// boundary. Content calls it when it has finished authoring a scene or a template.
void ValidateAuthored(SceneObject& root);
/// The same for every root object of `scene`, in order.
void ValidateAuthored(Scene& scene);

}  // namespace Engine
