// The switchboard of simulated outcomes: defaults when nothing says otherwise, a damaged file that
// changes nothing, and a change that holds in the run and is written for the next one.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_services.h"
#include "platform/log.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using platform::LocalServices;

namespace {

// A setting's default is the first entry of its values, so reordering that list changes what an
// untouched setting returns. The list must not be empty, since front() would then be undefined.
void expectAllDefaults(const LocalServices& s) {
  for (const auto& setting : LocalServices::settings()) {
    SCOPED_TRACE(std::string(setting.name));
    EXPECT_EQ(s.get(setting.name), setting.values.front());
  }
}

TEST(LocalServices, AChangeHoldsAtOnceAndIsThereAtTheNextStart) {
  const fs::path dir = test_files::freshFolder("local-services");
  LocalServices run;
  run.load(dir);
  expectAllDefaults(run);
  EXPECT_EQ(run.set("ads", "no-fill"), "");
  EXPECT_EQ(run.set("remote-config", "throttled"), "");
  EXPECT_TRUE(run.is("ads", "no-fill"));

  // run is still alive here, so set() itself must have written the file; a write left to the
  // destructor would come too late.
  LocalServices next;
  next.load(dir);
  EXPECT_EQ(next.get("ads"), "no-fill");
  EXPECT_EQ(next.get("remote-config"), "throttled");
  EXPECT_EQ(next.get("consent"), "does-not-apply");
  EXPECT_EQ(next.set("ads", "fill"), "");  // back to the default, and written so
  // next changed only ads, yet its write must also keep the throttled value it had loaded. A third
  // instance shows that the file holds both.
  LocalServices third;
  third.load(dir);
  EXPECT_EQ(third.get("ads"), "fill");
  EXPECT_EQ(third.get("remote-config"), "throttled");
  fs::remove_all(dir);
}

TEST(LocalServices, AFileThatIsNotASettingsFileChangesNothing) {
  struct Case {
    const char* what;
    std::optional<std::string> text;  // none: no file
    const char* logged;
  };
  // The oversized text is valid JSON with a known setting and value, so its length is the only
  // ground for refusing it. The last three are objects of normal size that fail on a single name
  // or value.
  const std::vector<Case> cases = {
      {"no file", std::nullopt, "no file"},
      {"not JSON", "ads = no-fill", "is not JSON"},
      {"a list", R"(["ads", "no-fill"])", "does not hold a JSON object"},
      {"too large", R"({"ads": "no-fill", "pad": ")" + std::string(20000, 'x') + "\"}",
       "is larger than"},
      {"a folder", std::nullopt, "is not a regular file"},
      {"unknown setting", R"({"coins": "999"})", "unknown setting \"coins\" ignored"},
      {"unknown value", R"({"ads": "always"})", "ads = \"always\" is not one of"},
      {"value of another kind", R"({"ads": 1})", "ads = 1 is not one of"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = test_files::freshFolder("local-services-bad");
    if (c.text) test_files::write(dir / LocalServices::kFileName, *c.text);
    // The case is picked by its label, so this string and the one in the table must stay the same.
    if (std::string(c.what) == "a folder") fs::create_directory(dir / LocalServices::kFileName);
    // Without this, a message logged by an earlier case could satisfy the check below.
    platform::clearLogHistory();
    LocalServices s;
    s.load(dir);
    expectAllDefaults(s);
    EXPECT_TRUE(platform::logContains(c.logged));
    fs::remove_all(dir);
  }
}

TEST(LocalServices, ABadSettingBesideGoodOnesLeavesOnlyItselfOut) {
  const fs::path dir = test_files::freshFolder("local-services-mixed");
  test_files::write(dir / LocalServices::kFileName,
                    R"({"ads": "closed-early", "consent": "maybe", "analytics": "unavailable"})");
  LocalServices s;
  s.load(dir);
  EXPECT_EQ(s.get("ads"), "closed-early");
  // "maybe" is not a value of consent, so consent stays at its default while the entries on both
  // sides of it are applied.
  EXPECT_EQ(s.get("consent"), "does-not-apply");
  EXPECT_EQ(s.get("analytics"), "unavailable");
  fs::remove_all(dir);
}

TEST(LocalServices, AnUnknownAskIsRefusedWithWhatThereIs) {
  LocalServices s;
  // The replies are compared in full, so adding, renaming or reordering settings means changing
  // this text too.
  EXPECT_EQ(s.set("coins", "999"),
            "there is no simulated setting 'coins' (the settings are ads | consent | analytics | "
            "remote-config | download-table-3 | download-table-4 | download-table-5 | "
            "download-event-map | download-summer-season | download-event-sprites)");
  EXPECT_EQ(s.set("ads", "sometimes"),
            "ads is fill | no-fill | load-error | display-error | closed-early, not 'sometimes'");
  expectAllDefaults(s);
}

TEST(LocalServices, AFileThatCannotBeWrittenKeepsTheChangeForThisRunOnly) {
  const fs::path dir = test_files::freshFolder("local-services-unwritable");
  LocalServices s;
  // The subfolder is not created, so the later write has nowhere to go. set() then returns a text
  // although the change was applied, so a reply that is not empty does not by itself mean that the
  // value was refused.
  s.load(dir / "gone");
  const std::string why = s.set("consent", "applies");
  EXPECT_NE(why.find("consent = applies holds for this run only"), std::string::npos) << why;
  EXPECT_EQ(s.get("consent"), "applies");
  fs::remove_all(dir);
}

TEST(LocalServices, HelpNamesEverySettingWithItsValues) {
  const std::string help = LocalServices::helpText();
  // The expected words come from settings() itself, so a value added there is looked for in the
  // help without a change here.
  for (const auto& setting : LocalServices::settings())
    for (std::string_view value : setting.values)
      EXPECT_NE(help.find(value), std::string::npos) << value;
}

}  // namespace
