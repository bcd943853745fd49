// The automation surface of the document model in JavaScript: documents,
// items, labels, bounds, text, groups, selection, undo, save and open,
// through the session's JavaScript manager.
#include <gtest/gtest.h>

#include <cstdio>

#include "LayoutTestSupport.h"
#include "scripting/JavaScriptManager.h"

using namespace layouttest;

namespace {

// Runs scripts through the session's JavaScript manager and checks two things: the error text that
// Run() returns, and the text the script wrote, which the bridge's output sink collects in fOut.
// Documents opened by one Run() stay open for the next within the same test.
class LayoutScriptingTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    fJS = JavaScriptManager::Get();
    ASSERT_TRUE(fJS);
    // The sink appends, so fOut holds the output of all runs of a test in order, and one
    // comparison at the end covers the whole script.
    fJS->GetBridge().SetOutputSink([this](const std::string& text) { fOut += text; });
  }
  // "" on success, else the error text.
  std::string Run(const std::string& text) {
    std::string error;
    // The result is passed on through the error text alone, so a failure that left the text empty
    // would look like success.
    fJS->RunText("main", text, false, false, nullptr, &error);
    return error;
  }
  JavaScriptManager* fJS = nullptr;
  std::string fOut;
};

TEST_F(LayoutScriptingTest, CreateChangeUndoAndInspect) {
  // move() takes a point as x, y, while geometricBounds lists top, left, bottom, right. Moving the
  // oval to x 100, y 200 gives 200,100,300,200, and the relative move by 5 and 5 gives
  // 205,105,305,205. The single undo takes back just that second move.
  const std::string script = R"(
var doc = app.documents.add();
$.writeln(app.documents.length, ' ', app.activeDocument.name == doc.name);
var r = doc.rectangles.add([10, 20, 110, 220]);
var o = doc.ovals.add();
var t = doc.textFrames.add([0, 0, 50, 50]);
r.label = 'box';
r.name = 'first';
t.contents = 'Hello';
t.contents = t.contents + ' world';
r.geometricBounds = [1, 2, 3, 4];
o.move([100, 200]);  // to x 100, y 200
o.move(undefined, [5, 5]);
$.writeln(doc.pageItems.length, ' ', doc.rectangles.length, ' ', doc.ovals.length, ' ', doc.textFrames.length);
$.writeln(r.label, ' ', r.name, ' ', r.geometricBounds.join(','), ' ', typeof r.id);
$.writeln(o.geometricBounds.join(','));
$.writeln(doc.pageItems[2].contents, ' ', doc.pageItems[9] === undefined);
doc.undo();
$.writeln(o.geometricBounds.join(','));
doc.redo();
$.writeln(o.geometricBounds.join(','));
var g = doc.groups.add([r, o]);
$.writeln(doc.pageItems.length, ' ', g.pageItems.length, ' ', r.parent.id == g.id);
app.select([t]);
$.writeln(app.selection.length, ' ', app.selection[0].id == t.id);
g.remove();
$.writeln(doc.pageItems.length, ' ', r.isValid);
)";
  ASSERT_EQ(Run(script), "");
  // Grouping r and o leaves two top-level items, the group and the text frame. Removing the group
  // takes its members along, so one item remains and r.isValid turns false. An index past the end
  // gives undefined and not an error.
  EXPECT_EQ(fOut,
            "1 true\n"
            "3 1 1 1\n"
            "box first 1,2,3,4 number\n"
            "205,105,305,205\n"
            "Hello world true\n"
            "200,100,300,200\n"
            "205,105,305,205\n"
            "2 2 true\n"
            "1 true\n"
            "1 false\n");
}

TEST_F(LayoutScriptingTest, SaveAndOpenAgain) {
  const std::string first = TempPath("script1.zzdoc");
  const std::string second = TempPath("script2.zzdoc");
  // Files left over from an interrupted run would otherwise still be there when the script saves.
  std::remove(first.c_str());
  std::remove(second.c_str());
  // Saving under a second name leaves the first file to be opened again as
  // a document of its own.
  const std::string script = R"(
var doc = app.documents.add();
var t = doc.textFrames.add([1, 2, 3, 4]);
t.contents = 'kept';
t.label = 'L';
doc.save(')" + first + R"(');
$.writeln(doc.modified);
t.contents = 'changed later';
doc.save(new File(')" + second +
                             R"('));
var again = app.open(new File(')" +
                             first + R"('));
$.writeln(app.documents.length, ' ', app.activeDocument.name == again.name);
var f = again.textFrames[0];
$.writeln(f.contents, ' ', f.label, ' ', f.geometricBounds.join(','));
)";
  ASSERT_EQ(Run(script), "");
  // The first file was written before the text became "changed later", so it has to give back
  // "kept". The count of 2 shows that the reopened file did not replace the document still open
  // under the second name. Both a plain string and a File object are accepted as the path.
  EXPECT_EQ(fOut, "false\n2 true\nkept L 1,2,3,4\n");
  std::remove(first.c_str());
  std::remove(second.c_str());
}

// Closing a document from its own method needs database objects that outlive
// their database while a caller still holds them (the bridge holds the
// document during the call).
TEST_F(LayoutScriptingTest, CloseFromScript) {
  // The call has to return normally after the document it was made on has gone, and the empty
  // error text shows that it did.
  ASSERT_EQ(Run("var d = app.documents.add(); d.close(); $.writeln(app.documents.length);"), "");
  EXPECT_EQ(fOut, "0\n");
}

TEST_F(LayoutScriptingTest, ErrorsAreScriptErrors) {
  struct Case {
    const char* script;
    const char* expect;  // part of the error text
  };
  // The order matters, because the cases share one session. The first needs no document to be
  // open, and the second opens the one that the later cases use. Its rectangle is refused, which
  // is why the third still finds nothing to undo. The document has never been saved, so a plain
  // save() has no path to write to.
  const Case cases[] = {
      {"app.activeDocument;", "No document is open"},
      {"app.documents.add().rectangles.add([10, 0, 0, 10]);", "geometricBounds"},
      {"app.activeDocument.undo();", "nothing to undo"},
      {"app.activeDocument.save();", "save as"},
      {"app.open('/no/such/file.zzdoc');", "no/such"},
      {"app.activeDocument.rectangles.add().geometricBounds = 'x';", "geometricBounds"},
      {"app.select(app);", "select takes page items"},
      {"app.activeDocument.groups.add([]);", "groups.add"},
      {"app.activeDocument.rectangles.add().id = 5;", "read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const std::string error = Run(c.script);
    // An empty error text contains none of the expected parts, so a script that wrongly succeeds
    // fails here too.
    EXPECT_NE(error.find(c.expect), std::string::npos) << error;
  }
}

TEST_F(LayoutScriptingTest, ItemsResolveFromTheirSpecifiersAndCollectionsFollowTheModel) {
  // again is a second script object for the same item, resolved from its specifier. Removing the
  // item through r has to make again invalid as well, and rects, fetched before the item existed,
  // has to count 1 and then 0.
  const std::string script = R"(
var doc = app.documents.add();
var rects = doc.rectangles;
var r = rects.add();
var again = resolve(r.toSpecifier());
$.writeln(again.id == r.id, ' ', again.parent.name == doc.name, ' ', rects.length);
r.remove();
$.writeln(rects.length, ' ', again.isValid, ' ', doc.pageItems.length);
app.activeDocument = doc;
app.selection = [doc.ovals.add()];
$.writeln(app.selection.length);
app.select([]);
$.writeln(app.selection.length);
)";
  ASSERT_EQ(Run(script), "");
  EXPECT_EQ(fOut, "true true 1\n0 false 0\n1\n0\n");
}

// Collections answer from what they worked out last while the document's
// structure stays, and follow every kind of change: items made, deleted,
// grouped, undone and redone, a second document, a closed one and a new one
// in its place. Moving and relabelling items keeps their members.
TEST_F(LayoutScriptingTest, CollectionsFollowEveryChangeOfTheirDocument) {
  // ids() also asks for the item one past the end and adds " and more" if there is one, which
  // catches a collection whose length and members disagree. show() goes through
  // app.activeDocument, so the same call covers whichever document is in front.
  const std::string script = R"(
function ids(c) {
  var out = [];
  for (var i = 0; i < c.length; i++) out.push(c.item(i).label);
  return out.join(',') + (c.item(c.length) === undefined ? '' : ' and more');
}
function show(what) {
  var d = app.activeDocument;
  $.writeln(what, ': ', ids(d.pageItems), ' | ', ids(d.rectangles), ' | ', ids(d.ovals), ' | ', ids(d.groups));
}
var doc = app.documents.add();
var a = doc.rectangles.add(); a.label = 'a';
var b = doc.ovals.add(); b.label = 'b';
show('made');
var c = doc.rectangles.add(); c.label = 'c';
show('one more');
a.move(undefined, [5, 5]); b.label = 'B';
show('moved and relabelled');
var g = doc.groups.add([a, b]); g.label = 'g';
show('grouped');
$.writeln('in the group: ', ids(g.pageItems));
doc.undo(); doc.undo();
show('undone');
doc.redo(); doc.redo();
show('redone');
c.remove();
show('deleted');
doc.undo();
show('delete undone');
g.pageItems.item(0).remove();
$.writeln('in the group: ', ids(g.pageItems));
var other = app.documents.add();
other.ovals.add().label = 'x';
show('other');
other.close();
app.activeDocument = doc;
show('back');
doc.close();
var fresh = app.documents.add();
fresh.rectangles.add().label = 'n';
show('fresh');
)";
  ASSERT_EQ(Run(script), "");
  // Setting the group's label is a step of its own, so two undos are needed to take back the label
  // and then the grouping. Relabelling b to "B" came earlier and stays. Removing a from the group
  // leaves the group in place with B alone, and "back" shows that the second document's items did
  // not leak into the first.
  EXPECT_EQ(fOut,
            "made: a,b | a | b | \n"
            "one more: a,b,c | a,c | b | \n"
            "moved and relabelled: a,B,c | a,c | B | \n"
            "grouped: g,c | c |  | g\n"
            "in the group: a,B\n"
            "undone: a,B,c | a,c | B | \n"
            "redone: g,c | c |  | g\n"
            "deleted: g |  |  | g\n"
            "delete undone: g,c | c |  | g\n"
            "in the group: B\n"
            "other: x |  | x | \n"
            "back: g,c | c |  | g\n"
            "fresh: n | n |  | \n");
}

}  // namespace
