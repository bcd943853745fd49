#include "scripting/ScriptSpecifier.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "IApplication.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IScript.h"
#include "InterfacePtr.h"
#include "objects/Boss.h"
#include "session/HostSession.h"

namespace {

struct Entry {
  // A plain pointer used as a key; the table does not keep the database alive.
  IDataBase* db;
  uint32 number;
  bool isDocument;  // checked against the document list
};

std::vector<Entry>& Table() {
  // Never destroyed: a host left running is torn down at exit, possibly after
  // the destructors of statics made later than its start.
  static std::vector<Entry>& table = *new std::vector<Entry>;
  return table;
}
uint32 gNextNumber = 1;

IPMUnknown* Application() {
  HostSession* host = HostSession::Get();
  return host ? host->GetApplication() : nil;
}

bool IsListedDocument(IDataBase* db) {
  InterfacePtr<IApplication> app(Application(), PMIID(IApplication::kDefaultIID));
  if (!app) return false;
  InterfacePtr<IDocumentList> list(app->QueryDocumentList());
  return list && list->FindDoc(db) >= 0;
}

// Drops the numbers of documents that are gone, before any number is handed
// out or looked up, so that a new database at a freed address gets a new one.
void Prune() {
  // Entries not marked as documents are never dropped here; they keep their number until Reset.
  std::erase_if(Table(), [](const Entry& e) { return e.isDocument && !IsListedDocument(e.db); });
}

bool IsApplication(const IPMUnknown* object) {
  IPMUnknown* app = Application();
  // Compares the bosses, since two interfaces of one object can have different addresses.
  return app && object && Boss::From(object) == Boss::From(app);
}

void AppendEncoded(std::string& out, const std::string& text) {
  for (unsigned char c : text) {
    // The percent sign is encoded as well, so that a literal one cannot be mistaken for an escape:
    // "50%" becomes "50%25". UTF-8 bytes from 0x80 up pass through unchanged.
    if (c == '%' || c == '\\' || c < 0x20 || c == 0x7F) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", unsigned(c));
      out += buf;
    } else {
      out += char(c);
    }
  }
}

// Reads a decimal number at `pos` up to `end`; false when there is none.
bool ReadNumber(const std::string& s, size_t& pos, uint32& value) {
  size_t start = pos;
  uint64 v = 0;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
    v = v * 10 + uint64(s[pos] - '0');
    // Checked after each digit, so the 64-bit value cannot overflow on long input: 4294967295 is
    // accepted, 4294967296 is refused.
    if (v > 0xFFFFFFFFu) return false;
    ++pos;
  }
  value = uint32(v);
  return pos > start;
}

// Moves `pos` only on a match, so it never passes the end of the text, where compare would throw.
bool Expect(const std::string& s, size_t& pos, const char* lit) {
  const std::string l(lit);
  if (s.compare(pos, l.size(), l) != 0) return false;
  pos += l.size();
  return true;
}

}  // namespace

uint32 ScriptSpecifier::DataBaseNumber(IDataBase* db) {
  if (!db) return 0;
  Prune();
  for (const Entry& e : Table())
    if (e.db == db) return e.number;
  InterfacePtr<IDocument> doc(db, db->GetRootUID(), PMIID(IDocument::kDefaultIID));
  // A document that is not in the list yet is not marked as one, because the next Prune would drop
  // its number at once.
  const bool isDocument = doc && IsListedDocument(db);
  Table().push_back(Entry{db, gNextNumber, isDocument});
  return gNextNumber++;
}

IDataBase* ScriptSpecifier::FindDataBase(uint32 number) {
  Prune();
  for (const Entry& e : Table())
    if (e.number == number) return e.db;
  return nil;
}

void ScriptSpecifier::Reset() {
  Table().clear();
  gNextNumber = 1;
}

std::string ScriptSpecifier::Make(const IPMUnknown* object) {
  if (!object) return std::string();
  if (IsApplication(object)) return "application";
  IDataBase* db = ::GetDataBase(object);
  const UID uid = ::GetUID(object);
  // Objects outside a database, or without a valid UID, cannot be found again and so get no
  // specifier.
  if (!db || uid == kInvalidUID) return std::string();
  std::string out = "document[id=" + std::to_string(DataBaseNumber(db)) + ",name=\"";
  InterfacePtr<IDocument> doc(db, db->GetRootUID(), PMIID(IDocument::kDefaultIID));
  if (doc) {
    PMString name;
    doc->GetName(name);
    AppendEncoded(out, name.GetUTF8String());
  }
  out += "\"]/object[uid=" + std::to_string(uid.Get()) + "]";
  return out;
}

IScript* ScriptSpecifier::Resolve(const std::string& s) {
  if (s == "application") {
    IPMUnknown* app = Application();
    return app ? static_cast<IScript*>(app->QueryInterface(IID_ISCRIPT)) : nil;
  }
  size_t pos = 0;
  uint32 number = 0, uid = 0;
  if (!Expect(s, pos, "document[id=") || !ReadNumber(s, pos, number)) return nil;
  if (!Expect(s, pos, ",name=\"")) return nil;
  // The name may hold anything but a backslash or a line break, quotes
  // included: the last "]/object[ ends it.
  const size_t close = s.rfind("\"]/object[uid=");
  // The match must begin after the opening quote. In document[id=3,name="]/object[uid=5] the quote
  // found is the opening one, just before `pos`, and the text is refused.
  if (close == std::string::npos || close < pos) return nil;
  // 14 is the length of the separator searched for above. With the name "a" and id 3, the name
  // starts at 20, the separator at 21 and the UID at 35.
  pos = close + 14;
  // Nothing may follow the closing bracket.
  if (!ReadNumber(s, pos, uid) || !Expect(s, pos, "]") || pos != s.size()) return nil;
  IDataBase* db = FindDataBase(number);
  // The UID comes from text, so it is checked against the database before anything is
  // instantiated.
  if (!db || !db->IsValidUID(UID(uid))) return nil;
  return static_cast<IScript*>(db->Instantiate(UID(uid), IID_ISCRIPT));
}
