#include "host/core/object_data.h"

#include <utility>

#include "host/core/exceptions.h"
#include "host/core/filer.h"
#include "host/core/form_values.h"
#include "host/core/text.h"

namespace lumora::host {
namespace {

using form_file::TValue;

class TDataGatherer final : public TFiler {
 public:
  explicit TDataGatherer(std::vector<TDatum>& out) : FOut(out) {}

  void DefineInteger(const TStoredData<int>& data) override { Add(data); }
  void DefineStrings(const TStoredData<TLines>& data) override { Add(data); }
  void DefineIntegers(const TStoredData<std::vector<int>>& data) override { Add(data); }
  void DefineBinary(const TStoredData<TBytes>& data) override { Add(data); }

 private:
  template <class T>
  void Add(const TStoredData<T>& data) {
    FOut.push_back(
        {std::wstring(data.Name), DataLiteral(data.HasData ? data.Write() : T{}), data.HasData});
  }

  std::vector<TDatum>& FOut;
};

/// Finds, among the data that an object defines, the piece that a value is for.
class TDataFinder final : public TFiler {
 public:
  TDataFinder(std::wstring_view name, const TValue& value) : FName(name), FValue(value) {}

  void ReadInto(TPersistent& object) {
    object.DefineProperties(*this);
    if (!FFound) RefuseUnknown(object, FName);
  }

  void DefineInteger(const TStoredData<int>& data) override {
    if (!Claims(data)) return;
    RefuseMisplaced(FName, FValue);
    data.Read(static_cast<int>(ReadOrdinal(FName, OrdinalType(0), FValue)));
  }
  void DefineStrings(const TStoredData<TLines>& data) override {
    if (Claims(data)) data.Read(ReadStrings(FName, FValue));
  }
  void DefineIntegers(const TStoredData<std::vector<int>>& data) override {
    if (Claims(data)) data.Read(ReadIntegers(FName, FValue));
  }
  void DefineBinary(const TStoredData<TBytes>& data) override {
    if (!Claims(data)) return;
    RefuseMisplaced(FName, FValue);
    data.Read(LiteralOf<TBytes>(FName, FValue, L"binary data"));
  }

 private:
  template <class T>
  bool Claims(const TStoredData<T>& data) {
    return SameText(data.Name, FName) && !std::exchange(FFound, true);
  }

  std::wstring_view FName;
  const TValue& FValue;
  bool FFound = false;
};

}  // namespace

std::vector<TDatum> DataOf(TPersistent& object) {
  std::vector<TDatum> data;
  TDataGatherer gatherer(data);
  object.DefineProperties(gatherer);
  return data;
}

void ReadDatum(TPersistent& object, std::wstring_view name, const TValue& value) {
  TDataFinder(name, value).ReadInto(object);
}

void RefuseUnknown(const TPersistent& object, std::wstring_view name) {
  throw EReadError(std::wstring(object.ClassName()) + Format(L" has no property %s", name));
}

}  // namespace lumora::host
