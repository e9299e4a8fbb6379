#pragma once

namespace Engine {
class Scene;
}

namespace Content {

class SaveNoticeBanner;

/// The banner of the save files' notices, above every other screen of `scene`.
SaveNoticeBanner& AddSaveNoticeScreen(Engine::Scene& scene);

}  // namespace Content
