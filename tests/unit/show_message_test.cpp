// tests/unit/show_message_test.cpp: ShowMessage, the Launcher's message
// boxes with their text from the string table.
#include <optional>
#include <string>

#include "state/launcher_state.h"
#include "tests/unit/launcher_fixture.h"

namespace {

class ShowMessageTest : public LauncherTest {};

TEST_F(ShowMessageTest, ShowsTheTableTextOrErrorWhereThereIsNone) {
  struct Case {
    const char* what;
    std::optional<std::string> stored;  // nullopt: no string of that id
    std::string shown;
  };
  const Case cases[] = {
      {"a text of the table", "The game could not be started.", "The game could not be started."},
      {"no string of that id", std::nullopt, "Error."},
      {"an empty string", "", "Error."},
      {"longer than the buffer", std::string(300, 'm'), std::string(249, 'm')},  // cut, as the system cuts it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::ResetPlatform();
    if (c.stored) host::PutString(6, *c.stored);
    host::QueueMessageBoxAnswer(platform::kAnswerCancel);
    EXPECT_EQ(ShowMessage(nullptr, 6, "Tarvo Demo", platform::kBoxOk), platform::kAnswerCancel);
    ASSERT_EQ(host::ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(host::ShownMessageBoxes()[0].text, c.shown);
    EXPECT_EQ(host::ShownMessageBoxes()[0].caption, "Tarvo Demo");
  }
}

}  // namespace
