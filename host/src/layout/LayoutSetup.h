// LayoutSetup: gives a new document database its layout: one spread with one
// US-letter page (612 x 792 points) and one layer, "Layer 1". Called by the
// new-document command inside its Do, so the objects are made like any
// other change; a database that has a layout already is left alone.
#pragma once

class IDataBase;

class LayoutSetup {
 public:
  static constexpr double kPageWidth = 612;
  static constexpr double kPageHeight = 792;
  // False when the database's root carries no IDocumentLayout.
  static bool InitDocument(IDataBase* db);
};
