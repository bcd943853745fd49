// The repository's tag and observer tables on a test database: registration,
// lookups, observers by wildcard expression (untagged observers included),
// relinking on tag and expression changes, deletion, rebuilding, matching by
// pattern and event code, and broadcasting through the document's monitor.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "IZendrelUtilities.h"
#include "RepositoryTestHost.h"
#include "UtilsBoss.h"
#include "ZendrelHelper.h"

namespace repotest {
namespace {

using Vec = std::vector<uint32>;

Vec Sorted(Vec v) {
  std::sort(v.begin(), v.end());
  return v;
}

// A plain reference for the tag expressions these tests use (ASCII tags):
// a comma list of patterns, spaces around each trimmed, "*" any run of
// characters, "?" exactly one, every other character itself.
bool GlobMatch(const char* pattern, const char* text) {
  if (!*pattern) return !*text;
  if (*pattern == '*') return GlobMatch(pattern + 1, text) || (*text && GlobMatch(pattern, text + 1));
  if (!*text) return false;
  return (*pattern == '?' || *pattern == *text) && GlobMatch(pattern + 1, text + 1);
}

bool ReferenceListMatch(const std::string& list, const std::string& tag) {
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    std::string pattern = list.substr(start, end - start);
    pattern.erase(0, pattern.find_first_not_of(' '));
    pattern.erase(pattern.find_last_not_of(' ') + 1);
    if (!pattern.empty() && GlobMatch(pattern.c_str(), tag.c_str())) return true;
    start = end + 1;
  }
  return false;
}

class RepositoryTest : public RepositoryFixture {
 protected:
  // Checks every table against the records themselves: O observes S exactly
  // when both are registered, O's expression is not empty and matches S's
  // tag; the two link tables mirror each other; the observer list of each
  // carried tag (the empty one included) holds exactly the observers that
  // match it.
  void ExpectConsistent(const std::vector<UID>& items) {
    std::map<std::string, Vec> carried;
    for (UID s : items) {
      if (!fRepo->IsItemRegistered(s)) continue;
      carried[fRepo->GetScriptTag(s).GetUTF8String()].push_back(s.Get());
    }
    for (const auto& [tag, members] : carried) EXPECT_EQ(Sorted(Tagged(tag)), Sorted(members)) << tag;
    for (UID o : items) {
      WideString expression;
      fRepo->GetSubjectScriptTagExpression(o, expression);
      Vec expected;
      if (fRepo->IsItemRegistered(o) && !expression.IsEmpty()) {
        for (UID s : items)
          if (fRepo->IsItemRegistered(s) &&
              ReferenceListMatch(expression.GetUTF8String(), fRepo->GetScriptTag(s).GetUTF8String()))
            expected.push_back(s.Get());
      }
      EXPECT_EQ(Sorted(Subjects(o)), Sorted(expected)) << "subjects of " << o.Get();
      for (UID s : items) {
        const bool linked = fRepo->GetObservers(s).Contains(o);
        const bool expectedLink = std::find(expected.begin(), expected.end(), s.Get()) != expected.end();
        EXPECT_EQ(linked, expectedLink) << o.Get() << " observes " << s.Get();
      }
    }
    for (const auto& [tag, members] : carried) {
      Vec expected;
      for (UID o : items) {
        WideString expression;
        if (fRepo->GetSubjectScriptTagExpression(o, expression) && ReferenceListMatch(expression.GetUTF8String(), tag))
          expected.push_back(o.Get());
      }
      EXPECT_EQ(Sorted(TagObservers(tag)), Sorted(expected)) << "observers of tag '" << tag << "'";
    }
  }
};

TEST_F(RepositoryTest, RegistersItemsWithScriptingObjectAndRecord) {
  const UID a1 = NewItem("a");
  const UID untagged = NewItem("");
  const UID a2 = NewItem("a");
  const UID scriptOnly = NewItem("a", "", kScriptOnlyBoss);
  const UID recordOnly = NewItem("", "*", kRecordOnlyBoss);
  fRepo->RebuildTables();

  EXPECT_TRUE(fRepo->IsItemRegistered(a1));
  EXPECT_TRUE(fRepo->IsItemRegistered(untagged));
  EXPECT_FALSE(fRepo->IsItemRegistered(scriptOnly));
  EXPECT_FALSE(fRepo->IsItemRegistered(recordOnly));
  EXPECT_FALSE(fRepo->IsItemRegistered(fDB->GetRootUID()));
  EXPECT_EQ(Tagged("a"), (Vec{a1.Get(), a2.Get()}));
  EXPECT_EQ(Tagged(""), (Vec{untagged.Get()}));
  UIDList out(fDB.get(), a1);
  EXPECT_FALSE(fRepo->GetTaggedItems(W("b"), out));
  EXPECT_TRUE(out.IsEmpty());

  // Both forms of the tag lookup, and the position in the tag's list.
  EXPECT_EQ(fRepo->GetScriptTag(a2).GetUTF8String(), "a");
  EXPECT_EQ(&fRepo->GetScriptTag(scriptOnly), &ZendrelHelper::GetEmptyWideString());
  WideString tag = W("stale");
  int32 index = 7;
  EXPECT_TRUE(fRepo->GetScriptTag(a2, tag, index));
  EXPECT_EQ(tag.GetUTF8String(), "a");
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(fRepo->GetScriptTag(untagged, tag, index));
  EXPECT_TRUE(tag.IsEmpty());
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(fRepo->GetScriptTag(recordOnly, tag, index));
  EXPECT_TRUE(tag.IsEmpty());
  EXPECT_EQ(index, -1);

  // Adding twice and deleting an unknown item change nothing.
  fRepo->ItemAdded(a1);
  fRepo->ItemDeleted(scriptOnly);
  EXPECT_EQ(Tagged("a"), (Vec{a1.Get(), a2.Get()}));
  EXPECT_FALSE(fRepo->IsItemRegistered(scriptOnly));
  // Without a record the item cannot be added at all.
  fRepo->ItemAdded(recordOnly);
  EXPECT_FALSE(fRepo->IsItemRegistered(recordOnly));
}

TEST_F(RepositoryTest, TaggedItemByPositionChecksTheRecord) {
  const UID a1 = AddItem("a");
  const UID a2 = AddItem("a");
  EXPECT_EQ(fRepo->GetTaggedItemUID(W("a"), 0), a1);
  EXPECT_EQ(fRepo->GetTaggedItemUID(W("a"), 1), a2);
  EXPECT_EQ(fRepo->GetTaggedItemUID(W("a"), 2), kInvalidUID);
  EXPECT_EQ(fRepo->GetTaggedItemUID(W("a"), -1), kInvalidUID);
  EXPECT_EQ(fRepo->GetTaggedItemUID(W("b"), 0), kInvalidUID);
  // Relabelled but the tables not told yet: the record no longer says "a".
  Relabel(a1, "b", false);
  EXPECT_EQ(fRepo->GetTaggedItemUID(W("a"), 0), kInvalidUID);
  EXPECT_EQ(fRepo->GetTaggedItemUID(W("a"), 1), a2);
  fRepo->ItemScriptTagChanged(a1, kItemChanged);
  EXPECT_EQ(fRepo->GetTaggedItemUID(W("b"), 0), a1);
  EXPECT_EQ(fRepo->GetTaggedItemUID(W("a"), 0), a2);
  // A deleted object is never answered.
  ASSERT_EQ(fDB->DeleteUID(a2), kSuccess);
  EXPECT_EQ(fRepo->GetTaggedItemUID(W("a"), 0), kInvalidUID);
}

struct ExpressionCase {
  const char* expression;
  std::vector<int> subjects;  // indices into {alpha, alpha2, beta, untagged, observer}
};

TEST_F(RepositoryTest, ObserversByWildcardExpression) {
  const std::vector<ExpressionCase> cases = {
      {"alpha*", {0, 1}},     {"alpha", {0}}, {" beta , gamma ", {2}}, {"?eta", {2}},
      {"*", {0, 1, 2, 3, 4}},  // every item, the untagged one and itself included
      {"obs*", {4}},           // an item whose expression matches its own tag observes itself
      {"gamma", {}},          {"", {}},
  };
  for (const ExpressionCase& c : cases) {
    SCOPED_TRACE(c.expression);
    fRepo->RebuildTables();
    std::vector<UID> items = {NewItem("alpha"), NewItem("alpha2"), NewItem("beta"), NewItem(""),
                              NewItem("observer", c.expression)};
    fRepo->RebuildTables();
    Vec expected;
    for (int i : c.subjects) expected.push_back(items[i].Get());
    EXPECT_EQ(Sorted(Subjects(items[4])), expected);
    WideString expression;
    EXPECT_EQ(bool(fRepo->GetSubjectScriptTagExpression(items[4], expression)), *c.expression != 0);
    EXPECT_EQ(expression.GetUTF8String(), c.expression);
    ExpectConsistent(items);
    for (UID uid : items) ASSERT_EQ(fDB->DeleteUID(uid), kSuccess);
  }
}

TEST_F(RepositoryTest, MatchAllObserverIsUntaggedObserverWhileUntaggedItemsExist) {
  const UID observer = AddItem("watcher", "*");
  EXPECT_TRUE(TagObservers("").empty());
  EXPECT_FALSE(fRepo->HasMatchEmptyScriptTagObserver(kEventIdle));

  const UID untagged = AddItem("");
  EXPECT_EQ(TagObservers(""), (Vec{observer.Get()}));
  EXPECT_EQ(Observers(untagged), (Vec{observer.Get()}));
  // Only an observer that has the event enabled counts.
  EXPECT_FALSE(fRepo->HasMatchEmptyScriptTagObserver(kEventIdle));
  InterfacePtr<IZendrelScriptHandler> handler(fDB.get(), observer, IID_IZENDRELSCRIPTHANDLER);
  ASSERT_TRUE(handler);
  handler->SetEventEnabled(kEventIdle, kTrue);
  EXPECT_TRUE(fRepo->HasMatchEmptyScriptTagObserver(kEventIdle));
  EXPECT_FALSE(fRepo->HasMatchEmptyScriptTagObserver(kEventSelected));

  // A second untagged item keeps it; labelling the last one drops it.
  const UID untagged2 = AddItem("");
  Relabel(untagged, "x");
  EXPECT_EQ(TagObservers(""), (Vec{observer.Get()}));
  Relabel(untagged2, "y");
  EXPECT_TRUE(TagObservers("").empty());
  EXPECT_FALSE(fRepo->HasMatchEmptyScriptTagObserver(kEventIdle));
  EXPECT_EQ(Sorted(Subjects(observer)), Sorted(Vec{observer.Get(), untagged.Get(), untagged2.Get()}));
  ExpectConsistent({observer, untagged, untagged2});

  // Relabelling an item to the empty tag brings the observer back.
  Relabel(untagged, "");
  EXPECT_EQ(TagObservers(""), (Vec{observer.Get()}));
  EXPECT_TRUE(fRepo->HasMatchEmptyScriptTagObserver(kEventIdle));
  ExpectConsistent({observer, untagged, untagged2});
}

TEST_F(RepositoryTest, TagChangeRelinksObservers) {
  const UID onlyA = AddItem("oa", "a");
  const UID onlyB = AddItem("ob", "b");
  const UID both = AddItem("ab", "a,b");
  const UID item = AddItem("a");
  EXPECT_EQ(Sorted(Observers(item)), Sorted(Vec{onlyA.Get(), both.Get()}));
  EXPECT_EQ(Sorted(TagObservers("a")), Sorted(Vec{onlyA.Get(), both.Get()}));

  Relabel(item, "b");
  EXPECT_EQ(Sorted(Observers(item)), Sorted(Vec{onlyB.Get(), both.Get()}));
  EXPECT_TRUE(Subjects(onlyA).empty());
  EXPECT_EQ(Subjects(onlyB), (Vec{item.Get()}));
  EXPECT_EQ(Subjects(both), (Vec{item.Get()}));
  // No item carries "a" any more.
  EXPECT_TRUE(TagObservers("a").empty());
  EXPECT_EQ(Sorted(TagObservers("b")), Sorted(Vec{onlyB.Get(), both.Get()}));
  ExpectConsistent({onlyA, onlyB, both, item});

  // A relabel to the same tag, and one of an unregistered item, change nothing.
  Relabel(item, "b");
  const UID stranger = NewItem("a");
  fRepo->ItemScriptTagChanged(stranger, kItemChanged);
  SetExpression(stranger, "*");
  EXPECT_FALSE(fRepo->IsItemRegistered(stranger));
  EXPECT_TRUE(Subjects(stranger).empty());
  EXPECT_TRUE(Subjects(onlyA).empty());
  ExpectConsistent({onlyA, onlyB, both, item, stranger});
}

TEST_F(RepositoryTest, ExpressionChangeRelinksSubjects) {
  const UID a = AddItem("a");
  const UID b = AddItem("b");
  const UID c = AddItem("c");
  const UID observer = AddItem("o", "a, b");
  EXPECT_EQ(Sorted(Subjects(observer)), Sorted(Vec{a.Get(), b.Get()}));

  SetExpression(observer, "b,c");
  EXPECT_EQ(Sorted(Subjects(observer)), Sorted(Vec{b.Get(), c.Get()}));
  EXPECT_TRUE(Observers(a).empty());
  EXPECT_TRUE(TagObservers("a").empty());
  EXPECT_EQ(TagObservers("c"), (Vec{observer.Get()}));
  ExpectConsistent({a, b, c, observer});

  // Emptying the expression ends the observer.
  SetExpression(observer, "");
  WideString expression = W("x");
  EXPECT_FALSE(fRepo->GetSubjectScriptTagExpression(observer, expression));
  EXPECT_TRUE(expression.IsEmpty());
  EXPECT_TRUE(Subjects(observer).empty());
  EXPECT_TRUE(TagObservers("b").empty());
  ExpectConsistent({a, b, c, observer});

  // An unreadable record leaves the tables as they are.
  SetExpression(observer, "*");
  ASSERT_EQ(fDB->DeleteUID(a), kSuccess);
  fRepo->ItemSubjectScriptTagExpressionChanged(a, kItemChanged);
  fRepo->ItemScriptTagChanged(a, kItemChanged);
  EXPECT_TRUE(fRepo->IsItemRegistered(a));
  EXPECT_EQ(Sorted(Subjects(observer)), Sorted(Vec{a.Get(), b.Get(), c.Get(), observer.Get()}));
}

TEST_F(RepositoryTest, DeletedItemsLeaveEveryTable) {
  const UID subject = AddItem("s");
  const UID untagged = AddItem("");
  const UID observer = AddItem("o", "s, o");
  const UID all = AddItem("w", "*");
  fRepo->ItemDeleted(subject);
  EXPECT_FALSE(fRepo->IsItemRegistered(subject));
  EXPECT_TRUE(Tagged("s").empty());
  EXPECT_TRUE(Observers(subject).empty());
  EXPECT_TRUE(TagObservers("s").empty());
  EXPECT_EQ(Subjects(observer), (Vec{observer.Get()}));

  fRepo->ItemDeleted(observer);
  EXPECT_TRUE(Subjects(observer).empty());
  WideString expression;
  EXPECT_FALSE(fRepo->GetSubjectScriptTagExpression(observer, expression));
  EXPECT_EQ(Sorted(Subjects(all)), Sorted(Vec{untagged.Get(), all.Get()}));
  EXPECT_TRUE(TagObservers("o").empty());

  fRepo->ItemDeleted(all);
  EXPECT_TRUE(Observers(untagged).empty());
  EXPECT_TRUE(TagObservers("").empty());
  ExpectConsistent({subject, untagged, observer, all});
  // Deleting again is harmless.
  fRepo->ItemDeleted(all);
  EXPECT_FALSE(fRepo->IsItemRegistered(all));
}

// The links after a rebuild do not depend on which came first, observer or
// subject, and equal what the incremental changes built.
TEST_F(RepositoryTest, RebuildLinksWhateverTheOrder) {
  const UID early = AddItem("early", "late*, none");
  const UID untagged = AddItem("");
  const UID late1 = AddItem("late1", "early");
  const UID late2 = AddItem("late2", "*");
  const std::vector<UID> items = {early, untagged, late1, late2};
  std::map<uint32, Vec> before;
  for (UID uid : items) before[uid.Get()] = Sorted(Subjects(uid));
  fRepo->RebuildTables();
  for (UID uid : items) EXPECT_EQ(Sorted(Subjects(uid)), before[uid.Get()]) << uid.Get();
  ExpectConsistent(items);
}

// A long run of random changes, each passed on as the monitor would, keeps
// every table equal to what the records say.
TEST_F(RepositoryTest, RandomChangesKeepTablesConsistent) {
  const std::vector<std::string> tags = {"", "a", "ab", "b", "c"};
  const std::vector<std::string> expressions = {"", "*", "a*", "b,c", "?", "a, ab", "c"};
  std::mt19937 rng(20261219);
  std::vector<UID> items;
  for (int i = 0; i < 8; ++i) items.push_back(NewItem(tags[i % tags.size()], expressions[i % expressions.size()]));
  for (int step = 0; step < 300; ++step) {
    const UID uid = items[rng() % items.size()];
    switch (rng() % 4) {
      case 0:
        fRepo->ItemAdded(uid);
        break;
      case 1:
        fRepo->ItemDeleted(uid);
        break;
      case 2:
        Relabel(uid, tags[rng() % tags.size()]);
        break;
      default:
        SetExpression(uid, expressions[rng() % expressions.size()]);
        break;
    }
    if (HasFailure()) break;
    if (step % 10 == 0) ExpectConsistent(items);
  }
  ExpectConsistent(items);
  fRepo->RebuildTables();
  ExpectConsistent(items);
}

TEST_F(RepositoryTest, MatchingItemsByPatternAndEventCode) {
  const UID b1 = AddItem("b");
  const UID a1 = AddItem("a");
  const UID untagged = AddItem("");
  const UID a2 = AddItem("a");
  const UID ab = AddItem("ab");
  SetFilter(a1, "docPrint, mouseDown");
  SetFilter(b1, "doc*");
  SetFilter(ab, "docPrint(x)");

  UIDList out(fDB.get(), b1);
  // Every registered item, grouped by tag in ascending tag order.
  EXPECT_TRUE(fRepo->GetMatchingItems(W("*"), 0, nil, out, WideString()));
  EXPECT_EQ(out.GetDataBase(), fDB.get());
  EXPECT_EQ(Ids(out), (Vec{untagged.Get(), a1.Get(), a2.Get(), ab.Get(), b1.Get()}));
  // The filter is a plain pattern list here: "docPrint(x)" does not list "docPrint".
  EXPECT_TRUE(fRepo->GetMatchingItems(W("*"), 0, nil, out, W("docPrint")));
  EXPECT_EQ(Ids(out), (Vec{a1.Get(), b1.Get()}));
  EXPECT_TRUE(fRepo->GetMatchingItems(W("a*"), 0, nil, out, WideString()));
  EXPECT_EQ(Ids(out), (Vec{a1.Get(), a2.Get(), ab.Get()}));
  EXPECT_TRUE(fRepo->GetMatchingItems(W("b, a"), 0, nil, out, WideString()));
  EXPECT_EQ(Ids(out), (Vec{a1.Get(), a2.Get(), b1.Get()}));
  EXPECT_FALSE(fRepo->GetMatchingItems(WideString(), 0, nil, out, WideString()));
  EXPECT_TRUE(out.IsEmpty());
  EXPECT_FALSE(fRepo->GetMatchingItems(W("zz"), 0, nil, out, WideString()));
}

// Objects outside the layout count as children of the document: with the
// document as caller, scope 0x10 selects them; sibling and spread scopes
// compare the document's own (absent) layout place.
TEST_F(RepositoryTest, MatchingItemsOutsideTheLayout) {
  const UID p1 = AddItem("plugin");
  const UID p2 = AddItem("plugin");
  const UID other = AddItem("other");
  SetFilter(p2, "docLoaded");
  InterfacePtr<IScript> document(fDB.get(), fDB->GetRootUID(), IID_ISCRIPT);
  ASSERT_TRUE(document);
  UIDList out;
  EXPECT_TRUE(fRepo->GetMatchingItems(W("plug*"), 0x10, document.get(), out, WideString()));
  EXPECT_EQ(Ids(out), (Vec{p1.Get(), p2.Get()}));
  EXPECT_TRUE(fRepo->GetMatchingItems(W("*"), 0x10, document.get(), out, W("docLoaded")));
  EXPECT_EQ(Ids(out), (Vec{p2.Get()}));
  // Without a caller no object is a child of it.
  EXPECT_FALSE(fRepo->GetMatchingItems(W("*"), 0x10, nil, out, WideString()));
  // The caller has no spread and neither have the items; the page search
  // needs a spread.
  EXPECT_TRUE(fRepo->GetMatchingItems(W("other"), 0x1, document.get(), out, WideString()));
  EXPECT_EQ(Ids(out), (Vec{other.Get()}));
  EXPECT_FALSE(fRepo->GetMatchingItems(W("*"), 0x2, document.get(), out, WideString()));
  // A deleted item is skipped by the scoped walk.
  ASSERT_EQ(fDB->DeleteUID(p1), kSuccess);
  EXPECT_TRUE(fRepo->GetMatchingItems(W("plug*"), 0x10, document.get(), out, WideString()));
  EXPECT_EQ(Ids(out), (Vec{p2.Get()}));
}

TEST_F(RepositoryTest, BroadcastSchedulesEveryRegisteredItem) {
  const UID a = AddItem("a");
  const UID untagged = AddItem("");
  NewItem("unregistered");
  const UID b = AddItem("b");
  fRepo->BroadcastEventID(kEventDocLoaded, W("x"));
  ASSERT_EQ(gMonitorCalls.size(), 4u);
  EXPECT_EQ(gMonitorCalls[0].what, "pending");
  const std::vector<UID> expected = {a, untagged, b};
  for (size_t i = 0; i < expected.size(); ++i) {
    const MonitorCall& call = gMonitorCalls[i + 1];
    EXPECT_EQ(call.what, "schedule");
    EXPECT_EQ(call.target, expected[i]);
    EXPECT_EQ(call.source, expected[i]);
    EXPECT_EQ(call.eventID, kEventDocLoaded);
    EXPECT_EQ(call.suffix, "x");
    EXPECT_EQ(call.delayMs, 0u);
    EXPECT_EQ(call.priority, kDefaultEventPriority);
  }
}

TEST_F(RepositoryTest, BroadcastWithoutMonitorDoesNothing) {
  std::string error;
  std::unique_ptr<DataBase> quiet = DataBase::CreateNew(kQuietRootBoss, &error);
  ASSERT_TRUE(quiet) << error;
  InterfacePtr<IZendrelRepository> repo(quiet.get(), quiet->GetRootUID(), IID_IZENDRELREPOSITORY);
  ASSERT_TRUE(repo);
  const UID item = quiet->NewUID(kItemBoss);
  repo->RebuildTables();
  EXPECT_TRUE(repo->IsItemRegistered(item));
  repo->BroadcastEventID(kEventDocLoaded, WideString());
  EXPECT_TRUE(gMonitorCalls.empty());
}

// The observer lists handed out for absent keys are the shared empty list.
TEST_F(RepositoryTest, AbsentKeysAnswerEmptyResults) {
  const UID lone = AddItem("lone");
  EXPECT_TRUE(fRepo->GetObservers(lone).IsEmpty());
  EXPECT_TRUE(fRepo->GetObservers(W("x")).IsEmpty());
  EXPECT_TRUE(fRepo->GetObservers(W("lone")).IsEmpty());
  EXPECT_TRUE(fRepo->GetObservers(UID(9999)).IsEmpty());
  UIDList out(fDB.get(), lone);
  EXPECT_FALSE(fRepo->GetSubjects(lone, out));
  EXPECT_TRUE(out.IsEmpty());
  EXPECT_EQ(fRepo->GetTaggedItemUID(WideString(), 0), kInvalidUID);
}

}  // namespace
}  // namespace repotest
