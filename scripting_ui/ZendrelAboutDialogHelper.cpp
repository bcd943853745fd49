#include "ZendrelAboutDialogHelper.h"

#include "IControlView.h"
#include "IPanelControlData.h"
#include "ITextControlData.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "StringUtils.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelAboutDialogHelper, kZendrelAboutDialogHelperImpl, kPlain);

void ZendrelAboutDialogHelper::InitializeDialogFields() const {
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  if (!panel) return;
  IControlView* widget = panel->FindWidget(kZendrelAboutGroupTitleWidgetID, kWidgetSearchDepth);
  if (!widget) return;
  InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
  if (!text) return;
  PMString title(kZendrelAboutDialogGroupTitleKey);
  title.Translate();
  PMString product(kZendrelProductName);
  product.SetTranslatable(kFalse);
  StringUtils::ReplaceStringParameters(title, product, PMString(), PMString(), PMString(), PMString(), PMString(),
                                       PMString());
  text->SetString(title, kTrue, kTrue, kTrue);
}
