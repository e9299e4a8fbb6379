// The banner that tells the player what happened to the save files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ui/save_notice_banner.h"
#include "engine/assets/object_search.h"
#include "framework/application_settings_base.h"
#include "framework/save_file_notice.h"
#include "support/game/game_scene_fixture.h"
#include "support/game/label_fit.h"

namespace {

using Content::SaveNoticeBanner;
using Orvane::SaveFileNoticeKind;
using Orvane::SaveFileNotices;

class SaveNoticeTest : public TestSupport::GameSceneFixture {
 public:
  // Notices are kept in static state, so one left by an earlier test would show up in this one.
  // They are cleared before the scene loads and again before it is torn down.
  void SetUp() override {
    SaveFileNotices::Reset();
    GameSceneFixture::SetUp();
  }
  void TearDown() override {
    SaveFileNotices::Reset();
    GameSceneFixture::TearDown();
  }

  SaveNoticeBanner& Banner() const {
    const auto banners = Engine::FindObjectsOfTypeInScenes<SaveNoticeBanner>(true);
    EXPECT_EQ(banners.size(), 1u);
    return *banners.front();
  }
};

TEST_F(SaveNoticeTest, EachNoticeShowsInThePlayersWordsForAWhileThenTheNext) {
  Orvane::ApplicationSettingsBase::Instance().SetLanguage(Orvane::Localization::Languages::DE);
  // Both are raised before a frame has run, so they have to queue and appear in the order raised.
  SaveFileNotices::Raise(SaveFileNoticeKind::BackupUsed, "perstData.txt");
  SaveFileNotices::Raise(SaveFileNoticeKind::NotSaved, "settings.txt");
  SaveNoticeBanner& banner = Banner();
  EXPECT_FALSE(banner.Showing());

  Frames(1);

  ASSERT_TRUE(banner.Showing());
  EXPECT_EQ(banner.Text->Key(), "save_notice_backup_used");
  // Checks one German word, which proves the language was applied without fixing the whole
  // sentence.
  EXPECT_THAT(banner.Text->CachedText()->PlainText(), ::testing::HasSubstr("Sicherung"));
  EXPECT_EQ(banner.Group->Alpha(), 1.0f);

  // These 480 frames must outlast one notice but not two, or the second would be gone before its
  // key is read.
  Frames(60 * 8);  // past the showing time: the next one is up
  EXPECT_EQ(banner.Text->Key(), "save_notice_not_saved");

  Frames(60 * 8);
  EXPECT_FALSE(banner.Showing());
  EXPECT_EQ(banner.Group->Alpha(), 0.0f);
}

TEST_F(SaveNoticeTest, EveryNoticeFitsTheBannerInEveryLanguage) {
  for (const SaveFileNoticeKind kind :
       {SaveFileNoticeKind::SetAside, SaveFileNoticeKind::BackupUsed, SaveFileNoticeKind::NotSaved}) {
    SaveFileNotices::Reset();
    SaveFileNotices::Raise(kind, "perstData.txt");
    Frames(1);
    ASSERT_TRUE(Banner().Showing());

    std::vector<TestSupport::LabelMisfit> misfits;
    for (TestSupport::LabelMisfit& misfit : TestSupport::FindLabelMisfits()) {
      // The search covers labels of the whole scene, so only paths under the banner's own object
      // are kept.
      if (misfit.Path.starts_with("Save Notice/")) misfits.push_back(std::move(misfit));
    }
    EXPECT_TRUE(misfits.empty()) << ::testing::PrintToString(misfits);
    // Lets this notice run out, so that the next kind is not checked while the old text is still
    // up.
    Frames(60 * 8);
  }
}

}  // namespace
