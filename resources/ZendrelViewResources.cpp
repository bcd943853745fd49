#include "ZendrelViewResources.h"

#include "IDialogController.h"
#include "ZendrelID.h"

std::vector<ViewDefinition> ZendrelViewResources::Views() {
  return {ViewDefinition{kZendrelAboutDialogRsrcID,
                         nil,
                         kZendrelAboutDialogBoss,
                         kZendrelAboutDialogTitleKey,
                         {WidgetDefinition{kZendrelAboutGroupTitleWidgetID,
                                           "group",
                                           kZendrelAboutDialogGroupTitleKey,
                                           {WidgetDefinition{kZendrelAboutTextWidgetID, "text", ""}}},
                          WidgetDefinition{kOKButtonWidgetID, "button", "OK"}}}};
}
