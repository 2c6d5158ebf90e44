// The files an HTML page's markup links to, as the question about files outside a project's
// folder lists them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/PageLinks.h"

using TLinks = std::vector<std::string>;

TEST(PageLinks, FilesOfEveryLinkingAttributeAndNoneOfOtherSchemes) {
  struct Row {
    const char* markup;
    TLinks files;
  };
  const Row rows[] = {
      {"<img src='../private.png'>", {"../private.png"}},
      {"<img src=\"a b.png\">", {"a b.png"}},
      {"<IMG SRC = ../up.png alt=x>", {"../up.png"}},
      {"<a href=\"../letter.html#part\">x</a>", {"../letter.html"}},
      {"<a href='x.html?y=1'>", {"x.html"}},
      {"<td background=../back.png>", {"../back.png"}},
      {"<p style=\"background-image: url('../bg.png')\">", {"../bg.png"}},
      {"<p style='background: url(../bg2.png) repeat'>", {"../bg2.png"}},
      {"<img src='file:///home/me/own.png'>", {"/home/me/own.png"}},
      {"<img src='file://host/home/me/own.png'>", {"/home/me/own.png"}},
      {"<img src='..%2Fsecret%20file.png'>", {"../secret file.png"}},
      {"<img src='C:\\Users\\me\\own.png'>", {"C:\\Users\\me\\own.png"}},
      // Addresses of another scheme, a part of the page, and attribute names that only end so.
      {"<img src='data:image/png;base64,AAAA'> <a href='http://x/y.png'> <a href='mailto:a@b'>", {}},
      {"<a href='#top'> <img datasrc='../no.png'> <p data-href='../no2.png'>", {}},
      {"<p>src=plain text is no attribute's</p>", {"plain"}},
      {"<img src=''>", {}},
  };
  for (const Row& r : rows) EXPECT_EQ(PageFileLinks(r.markup), r.files) << r.markup;
}
