#include "platform/desktop/error_page.h"

#include <gmock/gmock.h>

namespace platform::desktop {
namespace {

using testing::HasSubstr;
using testing::Not;

// The address comes from a page or a server: it may only ever be the retry's target, never markup.
TEST(ErrorPage, HoldsTheFailedAddressOnlyAsTheRetrysEscapedTarget) {
  const std::string page = ErrorPage(R"(http://host/path?a="><script>alert(1)</script>&b=1)");
  EXPECT_THAT(page, HasSubstr(R"(href="http://host/path?a=&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;&amp;b=1")"));
  EXPECT_THAT(page, Not(HasSubstr("<script>alert")));
  EXPECT_THAT(page, HasSubstr("リトライ"));
}

}  // namespace
}  // namespace platform::desktop
