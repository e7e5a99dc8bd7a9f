// The guide's form that reads itself from a form file.

#include "examples/guide/guide.h"

namespace guide {

// Each field and handler that the form file names is listed here, under that name.
const TClassInfo& TGreetingForm::Class() {
  using Self = TGreetingForm;
  static const auto info = DescribeClass<Self, TForm>(
      L"TGreetingForm", {
                            Field(L"Greeting", &Self::FGreeting),
                            Field(L"Animations", &Self::FAnimations),
                            Method(L"GreetingClick", &Self::GreetingClick),
                        });
  return info;
}

void TGreetingForm::GreetingClick(TObject* /*sender*/) { FGreeting->SetCaption(L"Hello again"); }

void ShowGreeting() {
  // Reads the RCDATA resource named TGreetingForm, which guide.rc lists.
  TGreetingForm* const form = Application().CreateForm<TGreetingForm>();
  form->Show();
}

}  // namespace guide
