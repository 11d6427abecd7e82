// The driver's side of the simulated outside services: `simulate` sets an outcome for this run and
// the next, `expect file` reads the save folder, and a script's `# file:` lines prepare it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/engine.h"
#include "platform/local_services.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using platform::Driver;

namespace {

// Runs driver commands one line at a time and compares their error text, then looks at what they
// left in memory and on disk. The save folder is made afresh for each test and given to both the
// driver and the local services that all code reaches through one global function, so a setting
// can be checked from either side. Those services are shared between tests, so they are reset
// before the folder is removed. Copying a script's files is called directly, without the driver.
class DriverServices : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test_files::freshFolder("driver-services");
    platform::localServices().load(dir);
    driver.setSaveFolder(dir);
  }
  void TearDown() override {
    platform::localServices().reset();
    fs::remove_all(dir);
  }
  // Returns an empty string on success, so comparing with "" asserts that the line worked and
  // prints the driver's error if it did not.
  std::string failure(const std::string& line) {
    const Driver::Outcome r = driver.execute(line);
    return r.ok ? "" : r.error;
  }

  fs::path dir;
  platform::Engine engine;
  std::ostringstream out, err;
  // Must stay below the engine and the streams: members are built in the order declared, and this
  // one is built from them.
  Driver driver{engine, out, err};
};

TEST_F(DriverServices, SimulateSetsTheOutcomeAndWritesItForTheNextRun) {
  EXPECT_EQ(failure("simulate ads no-fill"), "");
  EXPECT_TRUE(platform::localServices().is("ads", "no-fill"));
  EXPECT_EQ(failure("expect file local-services.json \"\\\"ads\\\": \\\"no-fill\\\"\""), "");
  // A second object loading the same folder plays the next run: it can know the value only from
  // the file, not from the shared object's memory.
  platform::LocalServices next;
  next.load(dir);
  EXPECT_EQ(next.get("ads"), "no-fill");

  EXPECT_EQ(failure("simulate ads"), "usage: simulate SETTING VALUE");
  EXPECT_EQ(failure("simulate consent maybe"),
            "consent is does-not-apply | applies | not-determined, not 'maybe'");
  EXPECT_TRUE(platform::localServices().is("consent", "does-not-apply"));
}

TEST_F(DriverServices, ExpectFileReadsOnlyThePlainFilesOfTheSaveFolder) {
  test_files::write(dir / "ads.jsonl", "{\"service\":\"attribution\"}\n");
  // The file exists and holds the text asked for, so the refusal further down can come only from
  // its name.
  test_files::write(dir.parent_path() / "outside.txt", "secret");
  EXPECT_EQ(failure("expect file ads.jsonl attribution"), "");
  EXPECT_EQ(failure("expect file ads.jsonl social"),
            "expected 'ads.jsonl' to hold \"social\", but it does not");
  EXPECT_EQ(failure("expect file analytics.jsonl x"),
            "the save folder holds no file 'analytics.jsonl'");
  EXPECT_EQ(failure("expect file ../outside.txt secret"),
            "expect file takes a file name in the save folder, not '../outside.txt'");
  // It lies beside the save folder, where TearDown's remove_all does not reach.
  fs::remove(dir.parent_path() / "outside.txt");
}

TEST_F(DriverServices, ScriptFilesAreCopiedIntoTheSaveFolderBeforeTheRun) {
  const fs::path scripts = test_files::freshFolder("driver-services-scripts");
  fs::create_directories(scripts / "fixtures");
  test_files::write(scripts / "fixtures" / "server.json", "{\"can_show\": \"false\"}");
  test_files::write(scripts / "local-services.json", "{\"ads\": \"no-fill\"}");
  struct Case {
    const char* header;
    const char* error;  // empty: copied
  };
  const std::vector<Case> cases = {
      {"# file: remote-config.json fixtures/server.json", ""},
      {"# file: local-services.json", ""},
      {"# file: ../escape.json fixtures/server.json",
       "test.brz:2: # file: takes a plain file name, not '../escape.json'"},
      {"# file: a/b.json fixtures/server.json",
       "test.brz:2: # file: takes a plain file name, not 'a/b.json'"},
      {"# file:", "test.brz:2: usage: # file: NAME [FROM]"},
      {"# file: x.json fixtures/none.json", "test.brz:2: cannot copy "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const fs::path script = scripts / "test.brz";
    // The header goes on the second line of the script, hence the "test.brz:2:" in the expected
    // errors.
    test_files::write(script, std::string("# A test.\n") + c.header + "\nwait 1\n");
    std::ostringstream why;
    EXPECT_EQ(platform::copyScriptFiles(script, dir, why), *c.error == 0);
    // A search from the end limited to position 0 is a prefix test. It lets "cannot copy " match
    // whatever paths follow it.
    EXPECT_EQ(why.str().rfind(scripts.string() + "/" + c.error, 0) == 0 || !*c.error, true)
        << why.str();
  }
  EXPECT_EQ(test_files::read(dir / "remote-config.json"), "{\"can_show\": \"false\"}");
  // With no FROM in its header, this file was taken from beside the script under its own name.
  EXPECT_EQ(test_files::read(dir / "local-services.json"), "{\"ads\": \"no-fill\"}");
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.json"));
  fs::remove_all(scripts);
}

}  // namespace
