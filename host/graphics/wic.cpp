/*
 * Decodes picture files into 32-bit pixels and encodes pixels as PNG. Both directions make a
 * TFactory first, which holds COM for the call, and then set up a stream, a codec and a frame in
 * that order. CheckSystem reports a failure as the system's, with EOutOfResources, while CheckData
 * puts it down to the file, with EInvalidGraphic. The factory is the first local in each routine,
 * so the interfaces made after it are released before COM is left.
 */
#include "host/graphics/wic.h"

#include "host/core/exceptions.h"
#include "host/core/scope_guard.h"
#include "host/core/win32.h"
#include "host/graphics/com_stream.h"

// This needs <windows.h> first.
#include <wincodec.h>

namespace lumora::host {
namespace {

void CheckSystem(HRESULT result) {
  if (FAILED(result)) throw EOutOfResources(L"The Windows Imaging Component failed");
}

void CheckData(HRESULT result) {
  if (FAILED(result)) throw EInvalidGraphic(L"The picture's data is damaged");
}

/// Makes sure of COM for a scope. The multithreaded apartment needs no window and pumps no
/// messages; a thread that is in the other kind refuses it, and serves as it is.
class TComScope : TImmovable {
 public:
  // S_FALSE, which a thread already in this kind of apartment gets, counts as success and needs
  // its own CoUninitialize. RPC_E_CHANGED_MODE is a failure and must not be balanced by one.
  TComScope() : FEntered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
  ~TComScope() {
    if (FEntered) CoUninitialize();
  }

 private:
  bool FEntered;
};

/// The imaging factory, with COM held for as long as it and what it made are in use.
class TFactory {
 public:
  TFactory() {
    CheckSystem(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IWICImagingFactory,
                                 reinterpret_cast<void**>(FFactory.Receive())));
  }
  IWICImagingFactory* operator->() const { return FFactory.Get(); }

 private:
  // Must stay above FFactory: members are destroyed in reverse, so the factory is released before
  // CoUninitialize runs.
  TComScope FCom;
  TComPtr<IWICImagingFactory> FFactory;
};

const GUID& ContainerOf(TImageFormat format) {
  switch (format) {
    case TImageFormat::Jpeg: return GUID_ContainerFormatJpeg;
    case TImageFormat::Gif: return GUID_ContainerFormatGif;
    case TImageFormat::Tiff: return GUID_ContainerFormatTiff;
    default: return GUID_ContainerFormatPng;
  }
}

TArgbImage ReadPixels(IWICBitmapSource& frame) {
  UINT width = 0;
  UINT height = 0;
  CheckData(frame.GetSize(&width, &height));
  // Widened before multiplying, since 65536 x 65536 would wrap to 0 in 32 bits. The test below
  // comes before the casts to int and the allocation, which rely on a size within range.
  const std::uint64_t area = std::uint64_t{width} * height;
  if (area == 0 || area > MaxImagePixels) {
    throw EInvalidGraphic(L"The picture's size is out of range");
  }
  TComPtr<IWICBitmapSource> converted;
  // Whatever layout the file uses, each pixel becomes the bytes B, G, R, A, which a little-endian
  // 32-bit number holds as 0xAARRGGBB.
  CheckData(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, &frame, converted.Receive()));
  TArgbImage image({static_cast<int>(width), static_cast<int>(height)});
  const auto pixels = image.GetPixels();
  // The stride of width * 4 leaves no padding between rows: 10 pixels take 40 bytes.
  CheckData(converted->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size_bytes()),
                                  reinterpret_cast<BYTE*>(pixels.data())));
  return image;
}

void WritePixels(IWICBitmapFrameEncode& frame, const TArgbImage& image, bool withAlpha) {
  const auto [width, height] = image.GetSize();
  const WICPixelFormatGUID& wanted =
      withAlpha ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR;
  // A copy, because SetPixelFormat overwrites its argument with the format that the encoder will
  // really take. The bytes built below fit only the wanted one.
  WICPixelFormatGUID granted = wanted;
  CheckSystem(frame.Initialize(nullptr));
  CheckSystem(frame.SetSize(width, height));
  CheckSystem(frame.SetPixelFormat(&granted));
  Assert(granted == wanted);

  const int channels = withAlpha ? 4 : 3;
  std::vector<BYTE> bytes;
  bytes.reserve(image.GetPixels().size() * channels);
  for (const std::uint32_t pixel : image.GetPixels()) {
    for (int channel = 0; channel < channels; ++channel) {
      // The lowest byte goes first: 0x80112233 gives 33, 22, 11 and, with alpha, 80. Without alpha
      // the top byte is dropped, and the colour is not blended with anything.
      bytes.push_back(static_cast<BYTE>(pixel >> channel * 8));
    }
  }
  CheckSystem(
      frame.WritePixels(height, width * channels, static_cast<UINT>(bytes.size()), bytes.data()));
  CheckSystem(frame.Commit());
}

}  // namespace

// The stream reads `file` in place, so the bytes must stay alive until the pixels have been copied
// out; the decoder and frame do not outlast this call.
TArgbImage DecodeImage(std::span<const std::uint8_t> file, TImageFormat format) {
  const TFactory factory;
  TComPtr<IWICStream> stream;
  CheckSystem(factory->CreateStream(stream.Receive()));
  // The stream could write, and so asks for more than a decoder needs.
  CheckData(stream->InitializeFromMemory(const_cast<BYTE*>(file.data()),
                                         static_cast<DWORD>(file.size())));
  TComPtr<IWICBitmapDecoder> decoder;
  CheckSystem(factory->CreateDecoder(ContainerOf(format), nullptr, decoder.Receive()));
  CheckData(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand));
  TComPtr<IWICBitmapFrameDecode> frame;
  CheckData(decoder->GetFrame(0, frame.Receive()));
  return ReadPixels(*frame.Get());
}

std::vector<std::uint8_t> EncodePng(const TArgbImage& image, bool withAlpha) {
  const TFactory factory;
  TComPtr<IStream> stream;
  OpenMemoryStream(stream);
  TComPtr<IWICBitmapEncoder> encoder;
  CheckSystem(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Receive()));
  CheckSystem(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache));
  TComPtr<IWICBitmapFrameEncode> frame;
  CheckSystem(encoder->CreateNewFrame(frame.Receive(), nullptr));
  WritePixels(*frame.Get(), image, withAlpha);
  // The frame has already been committed in WritePixels, as the encoder requires. The stream holds
  // a complete file only after this second commit, so it is read last.
  CheckSystem(encoder->Commit());
  return ContentsOf(*stream.Get());
}

}  // namespace lumora::host
