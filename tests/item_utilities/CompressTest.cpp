#include "UtilitiesTestHost.h"
#include "scripting/JavaScriptEngine.h"

using namespace utiltest;

namespace {

using CompressTest = HostFixture;

struct Case {
  const char16_t* script;
  const char16_t* expected;
};

TEST_F(CompressTest, ExpectedTexts) {
  const Case cases[] = {
      // Spaces around operators go, one space between identifiers stays.
      {u"x = 1;", u"x=1;"},
      {u"var    a", u"var a"},
      {u"return \"x\"", u"return\"x\""},
      // Indentation and blank lines vanish; a line end becomes one CR unless
      // the line ended in ";".
      {u"  a = 1\n\n    b = 2\n", u"a=1\rb=2"},
      {u"a = 1;\r\n  b = 2;", u"a=1;b=2;"},
      // Comments.
      {u"a = 1 // set a\nb = 2", u"a=1\rb=2"},
      {u"a\n// only a comment\nb", u"a\rb"},
      {u"a /* c **/ b", u"a b"},
      {u"a/**/b", u"a b"},
      {u"a /* x\n y */ = 2", u"a=2"},
      // Strings are copied exactly, escapes and comment markers included.
      {u"s = \"a // b /* c \\\" d\";", u"s=\"a // b /* c \\\" d\";"},
      {u"s = 'it\\'s'", u"s='it\\'s'"},
      // A "/" after "(" starts a regular expression, copied to its end.
      {u"x.replace(/a\\/ b/g, \"\")", u"x.replace(/a\\/ b/g,\"\")"},
      {u"a = b / c", u"a=b/ c"},
      // Tabs inside code stay.
      {u"a\tb", u"a\tb"},
      {u"", u""},
      // Signs that would fuse into another operator keep a space.
      {u"a + +b", u"a+ +b"},
      {u"a - -b", u"a- -b"},
      {u"i++ + j", u"i++ +j"},
      {u"a - b", u"a-b"},
      {u"a +\n+b", u"a+\r+b"},
      // A line end before a unit that is not a word still ends the line.
      {u"a = b\n(c)", u"a=b\r(c)"},
      {u"x = 1\n[1, 2].forEach(f)", u"x=1\r[1, 2].forEach(f)"},
      {u"a\n++b", u"a\r++b"},
      {u"a\n/b/.test(c)", u"a\r/b/.test(c)"},
      {u"a;\n(b)", u"a;(b)"},
      {u"x = \"a\"\ny", u"x=\"a\"\ry"},
  };
  for (const Case& c : cases) {
    WideString out = fUtils->CompressJavaScript(WideString(std::u16string(c.script)));
    EXPECT_EQ(out.GetUnits(), std::u16string(c.expected)) << WideString(std::u16string(c.script)).GetUTF8String();
    EXPECT_LE(out.Length(), WideString(std::u16string(c.script)).Length());
  }
}

// Compression must not change what a script does: each script gives the
// same completion value, compressed or not, in the host's engine.
TEST_F(CompressTest, CompressedScriptsRunAlike) {
  const char* scripts[] = {
      "var x = 1\n++x\nx",
      "var a = 1, b = 2;\nvar r = a - -b + +a;\nr",
      "function f(a, b) {\n  // adds\n  return a + b\n}\n\nvar total = 0\n"
      "for (var i = 0; i < 10; i++) {\n    total += f(i, - -1)\n}\ntotal",
      "var s = 'a // b'; /* c\n d */ var t = s.replace(/\\/\\//g, '-'); t",
      "var q = \"say \\\"hi\\\"\";\r\nq.length + ':' + q",
      "var r = 10 / 2 / 5; r",
      "var n = 5\n-1\nn",
      "var g = 3\n;(function () { g = g * 2 })()\ng",
      "var o = { k: 'v' }\nvar list = [1, 2, 3]\nlist.map(function (e) { return e * 2 }).join(',') + o.k",
      "var i = 1\ni\n++\ni\ni",
      "var w = 'x'\r\tvar z = typeof w\rz",
  };
  for (const char* script : scripts) {
    const std::string compressed = fUtils->CompressJavaScript(W(script)).GetUTF8String();
    JavaScriptEngine plainEngine, compressedEngine;
    JavaScriptEngine::RunResult expected = plainEngine.Run("plain", script);
    JavaScriptEngine::RunResult actual = compressedEngine.Run("compressed", compressed);
    ASSERT_TRUE(expected.ok) << script << ": " << expected.error;
    EXPECT_TRUE(actual.ok) << compressed << ": " << actual.error;
    EXPECT_EQ(actual.value.text, expected.value.text) << script << "\n=> " << compressed;
  }
}

}  // namespace
