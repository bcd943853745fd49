// IDs of the host's printing: the script provider of `doc.print(outputFile)`
// and `app.printBook(documents, outputFile)`, its class and parameters.
#pragma once

#include "ZZTypes.h"

constexpr ClassID kPrintScriptProviderBoss = 0x1EC0;
constexpr ImplementationID kPrintScriptProviderImpl = 0x1EC0;

constexpr ScriptID kPrintMethodScriptID = ZZ_FOURCC("ZZpr");      // doc.print(outputFile)
constexpr ScriptID kPrintBookMethodScriptID = ZZ_FOURCC("ZZpb");  // app.printBook(documents, outputFile)
constexpr ScriptID kOutputFileParameterScriptID = ZZ_FOURCC("ZZof");
constexpr ScriptID kDocumentsParameterScriptID = ZZ_FOURCC("ZZdl");
