// Identifiers of the host's document model, document commands and selection
// (the 0x1D00 block of HostIDs.h), together with the protocol and change IDs
// the model broadcasts. Numbers that plug-ins know (protocols, changes, the
// item creation command classes) are fixed by them; the rest are the host's.
#pragma once

#include "HostIDs.h"
#include "ZZTypes.h"

// ---------------------------------------------------------------------------
// Interface IDs of the host's own choosing.
constexpr PMIID IID_IITEMGEOMETRY = 0x1D00;        // page items and pages: bounds
constexpr PMIID IID_ITEXTCONTENT = 0x1D01;         // text container: the text
constexpr PMIID IID_ITEXTFRAME = 0x1D02;           // text frame: its text container
constexpr PMIID IID_IDOCUMENTLAYOUT = 0x1D03;      // document root: spreads and layers
constexpr PMIID IID_IITEMATTRIBUTES = 0x1D04;      // page items: name
constexpr PMIID IID_ISELECTIONMANAGER = 0x1D05;    // integrator selection boss
constexpr PMIID IID_ISELECTIONHOLDER = 0x1D06;     // session: holds the selection boss
constexpr PMIID IID_ISCRIPTCOLLECTION = 0x1D07;    // scripting collection objects
constexpr PMIID IID_ILAYERDATA = 0x1D08;           // layers: name
constexpr PMIID IID_ISELECTIONEXTENSION = 0x1D09;  // concrete selection: a plug-in's extension
constexpr PMIID IID_ISELECTIONREPORTER = 0x1D0A;   // integrator: reports changes to the extensions

// ---------------------------------------------------------------------------
// Protocols broadcast on a document's subject (numbers plug-ins observe).
constexpr PMIID IID_IPAGEITEMCREATION = 0x1012;       // items made by a creation command
constexpr PMIID IID_IHIERARCHY_DOCUMENT = 0x2C2A;     // items added to / removed from the layout
constexpr PMIID IID_IGEOMETRY_DOCUMENT = 0x2C1F;      // items moved or resized
constexpr PMIID IID_IITEMATTRIBUTE_DOCUMENT = 0x298;  // an item attribute changed
constexpr PMIID IID_ITEXT_DOCUMENT = 0x23A;           // text edited (subject: the text container)
// Protocol of the document list's subject.
constexpr PMIID IID_IFRONTDOCUMENT = 0xE01;
// The selection manager's subject: the selection changed.
constexpr PMIID IID_ISELECTIONCHANGE = IID_ISELECTIONMANAGER;

// Change IDs.
constexpr ClassID kNewPageItemMsg = 0x1006;            // on IID_IPAGEITEMCREATION
constexpr ClassID kChildrenAddedMsg = 0x2C19;          // on IID_IHIERARCHY_DOCUMENT, state 2/4/6
constexpr ClassID kChildrenWillBeRemovedMsg = 0x2C1A;  // on IID_IHIERARCHY_DOCUMENT, state 0 (and after)
constexpr ClassID kTextChangedMsg = 0x22A;             // on IID_ITEXT_DOCUMENT
constexpr ClassID kFrontDocumentChangedMsg = 0xE0A;    // on IID_IFRONTDOCUMENT
constexpr ClassID kSelectionChangedMsg = 0x1D00;       // on IID_ISELECTIONCHANGE

// ---------------------------------------------------------------------------
// Boss classes: the layout.
constexpr ClassID kSpreadBoss = 0x1D00;
constexpr ClassID kPageBoss = 0x1D01;
constexpr ClassID kLayerBoss = 0x1D02;
// The common parent of every page item class: an add-in to it reaches
// rectangles, ovals, text frames and groups.
constexpr ClassID kPageItemBoss = 0x1D03;
constexpr ClassID kRectangleBoss = 0x1D04;
constexpr ClassID kOvalBoss = 0x1D05;
constexpr ClassID kTextFrameBoss = 0x1D06;
constexpr ClassID kGroupBoss = 0x1D07;
constexpr ClassID kTextContainerBoss = 0x1D08;

// Item commands. The three creation classes are numbers plug-ins recognise.
constexpr ClassID kNewPageItemCmdBoss = 0x3303;  // rectangles and ovals
constexpr ClassID kNewTextFrameCmdBoss = 0x264;  // text frames
constexpr ClassID kGroupItemsCmdBoss = 0x405;    // a group of existing items
constexpr ClassID kDeleteItemsCmdBoss = 0x1D10;
constexpr ClassID kMoveResizeItemsCmdBoss = 0x1D11;
constexpr ClassID kSetItemNameCmdBoss = 0x1D12;
constexpr ClassID kEditTextCmdBoss = 0x1D13;

// Document commands (save 0xE07 and the quits are in HostIDs.h).
constexpr ClassID kNewDocCmdBoss = 0x1D20;
constexpr ClassID kOpenDocCmdBoss = 0x1D21;
constexpr ClassID kSaveAsDocCmdBoss = 0x1D22;     // the document takes the new file
constexpr ClassID kSaveACopyDocCmdBoss = 0x1D23;  // a copy; the document keeps its file
constexpr ClassID kCloseDocCmdBoss = 0x1D24;
constexpr ClassID kRevertDocCmdBoss = 0x1D25;

// Selection.
constexpr ClassID kIntegratorSelectionBoss = 0x1D30;  // the abstract selection (ISelectionManager)
constexpr ClassID kLayoutSelectionBoss = 0x1D31;      // the layout concrete selection (ILayoutTarget)

// Scripting.
constexpr ClassID kLayoutScriptProviderBoss = 0x1D40;
constexpr ClassID kScriptCollectionBoss = 0x1D41;

// ---------------------------------------------------------------------------
// Implementation IDs.
constexpr ImplementationID kItemHierarchyImpl = 0x1D00;
constexpr ImplementationID kItemGeometryImpl = 0x1D01;
constexpr ImplementationID kGroupGeometryImpl = 0x1D02;
constexpr ImplementationID kItemAttributesImpl = 0x1D03;
constexpr ImplementationID kPageItemScriptImpl = 0x1D04;
constexpr ImplementationID kPageOfObjectImpl = 0x1D05;
constexpr ImplementationID kTextContentImpl = 0x1D06;
constexpr ImplementationID kTextFrameImpl = 0x1D07;
constexpr ImplementationID kSpreadImpl = 0x1D08;
constexpr ImplementationID kDocumentLayoutImpl = 0x1D09;
constexpr ImplementationID kLayerDataImpl = 0x1D0A;
constexpr ImplementationID kDocumentScriptImpl = 0x1D0B;

constexpr ImplementationID kNewPageItemCmdImpl = 0x1D10;
constexpr ImplementationID kNewTextFrameCmdImpl = 0x1D11;
constexpr ImplementationID kGroupItemsCmdImpl = 0x1D12;
constexpr ImplementationID kDeleteItemsCmdImpl = 0x1D13;
constexpr ImplementationID kMoveResizeItemsCmdImpl = 0x1D14;
constexpr ImplementationID kSetItemNameCmdImpl = 0x1D15;
constexpr ImplementationID kEditTextCmdImpl = 0x1D16;

constexpr ImplementationID kNewDocCmdImpl = 0x1D20;
constexpr ImplementationID kOpenDocCmdImpl = 0x1D21;
constexpr ImplementationID kSaveDocCmdImpl = 0x1D22;
constexpr ImplementationID kSaveAsDocCmdImpl = 0x1D23;
constexpr ImplementationID kSaveACopyDocCmdImpl = 0x1D24;
constexpr ImplementationID kCloseDocCmdImpl = 0x1D25;
constexpr ImplementationID kRevertDocCmdImpl = 0x1D26;
constexpr ImplementationID kQuitCmdImpl = 0x1D27;
constexpr ImplementationID kDocumentCommandUtilsImpl = 0x1D28;
constexpr ImplementationID kDocumentNotifyUtilsImpl = 0x1D29;
// Command parameter implementations; plug-ins bind them on their own command bosses.
constexpr ImplementationID kStringDataImpl = 0x1D2A;
constexpr ImplementationID kBoolDataImpl = 0x1D2B;
constexpr ImplementationID kIntDataImpl = 0x1D2C;
constexpr ImplementationID kCommandFileDataImpl = 0x1D2D;
constexpr ImplementationID kUIFlagDataImpl = 0x1D2E;

constexpr ImplementationID kSelectionManagerImpl = 0x1D30;
constexpr ImplementationID kLayoutTargetImpl = 0x1D31;
constexpr ImplementationID kSelectionHolderImpl = 0x1D32;
constexpr ImplementationID kSelectionReporterImpl = 0x1D33;
constexpr ImplementationID kSelectionUtilsImpl = 0x1D34;

constexpr ImplementationID kLayoutScriptProviderImpl = 0x1D40;
constexpr ImplementationID kScriptCollectionImpl = 0x1D41;
constexpr ImplementationID kCollectionScriptImpl = 0x1D42;

// ---------------------------------------------------------------------------
// Script IDs of the document model (four-character codes).
constexpr ScriptID kPageItemObjectScriptType = ZZ_FOURCC("pitm");
constexpr ScriptID kRectangleObjectScriptType = ZZ_FOURCC("crec");
constexpr ScriptID kOvalObjectScriptType = ZZ_FOURCC("covl");
constexpr ScriptID kTextFrameObjectScriptType = ZZ_FOURCC("txtf");
constexpr ScriptID kGroupObjectScriptType = ZZ_FOURCC("grup");
// Collections.
constexpr ScriptID kDocumentsCollectionScriptType = ZZ_FOURCC("Cdoc");
constexpr ScriptID kPageItemsCollectionScriptType = ZZ_FOURCC("Cpit");
constexpr ScriptID kRectanglesCollectionScriptType = ZZ_FOURCC("Crec");
constexpr ScriptID kOvalsCollectionScriptType = ZZ_FOURCC("Covl");
constexpr ScriptID kTextFramesCollectionScriptType = ZZ_FOURCC("Ctxf");
constexpr ScriptID kGroupsCollectionScriptType = ZZ_FOURCC("Cgrp");

// Properties (JavaScript names in the comments).
constexpr ScriptID kDocumentsPropertyScriptID = ZZ_FOURCC("Ldcs");        // app.documents
constexpr ScriptID kActiveDocumentPropertyScriptID = ZZ_FOURCC("Lacd");   // app.activeDocument
constexpr ScriptID kSelectionPropertyScriptID = ZZ_FOURCC("Lsel");        // app.selection
constexpr ScriptID kLengthPropertyScriptID = ZZ_FOURCC("Llen");           // collection.length
constexpr ScriptID kPageItemsPropertyScriptID = ZZ_FOURCC("Lpis");        // doc/group.pageItems
constexpr ScriptID kRectanglesPropertyScriptID = ZZ_FOURCC("Lrcs");       // doc.rectangles
constexpr ScriptID kOvalsPropertyScriptID = ZZ_FOURCC("Lovs");            // doc.ovals
constexpr ScriptID kTextFramesPropertyScriptID = ZZ_FOURCC("Ltfs");       // doc.textFrames
constexpr ScriptID kGroupsPropertyScriptID = ZZ_FOURCC("Lgps");           // doc.groups
constexpr ScriptID kItemNamePropertyScriptID = ZZ_FOURCC("Lnam");         // doc.name, item.name
constexpr ScriptID kModifiedPropertyScriptID = ZZ_FOURCC("Lmod");         // doc.modified
constexpr ScriptID kFilePathPropertyScriptID = ZZ_FOURCC("Lfpt");         // doc.filePath
constexpr ScriptID kItemIDPropertyScriptID = ZZ_FOURCC("Lid ");           // item.id
constexpr ScriptID kGeometricBoundsPropertyScriptID = ZZ_FOURCC("Lgbd");  // item.geometricBounds
constexpr ScriptID kContentsPropertyScriptID = ZZ_FOURCC("Lcnt");         // frame.contents
// Methods and their parameters.
constexpr ScriptID kOpenMethodScriptID = ZZ_FOURCC("LOpn");         // app.open(file)
constexpr ScriptID kSelectMethodScriptID = ZZ_FOURCC("LSel");       // app.select(items)
constexpr ScriptID kAddDocumentMethodScriptID = ZZ_FOURCC("LAdd");  // documents.add()
constexpr ScriptID kAddItemMethodScriptID = ZZ_FOURCC("LAdi");      // rectangles/ovals/textFrames.add([bounds])
constexpr ScriptID kAddGroupMethodScriptID = ZZ_FOURCC("LAdg");     // groups.add(items)
constexpr ScriptID kUndoMethodScriptID = ZZ_FOURCC("LUnd");         // doc.undo()
constexpr ScriptID kRedoMethodScriptID = ZZ_FOURCC("LRdo");         // doc.redo()
constexpr ScriptID kSaveMethodScriptID = ZZ_FOURCC("LSav");         // doc.save([file])
constexpr ScriptID kCloseMethodScriptID = ZZ_FOURCC("LCls");        // doc.close()
constexpr ScriptID kRevertMethodScriptID = ZZ_FOURCC("LRvt");       // doc.revert()
constexpr ScriptID kMoveMethodScriptID = ZZ_FOURCC("LMov");         // item.move([to], [by])
constexpr ScriptID kRemoveMethodScriptID = ZZ_FOURCC("LRmv");       // item.remove()
constexpr ScriptID kFileParameterScriptID = ZZ_FOURCC("Lfil");
constexpr ScriptID kItemsParameterScriptID = ZZ_FOURCC("Litm");
constexpr ScriptID kBoundsParameterScriptID = ZZ_FOURCC("Lbnd");
constexpr ScriptID kToParameterScriptID = ZZ_FOURCC("Lto ");
constexpr ScriptID kByParameterScriptID = ZZ_FOURCC("Lby ");
