/*
 * Converts a domain to its ASCII form through one ICU processor that all calls share. ICU reports
 * trouble in two ways, a status for the call and error bits for the name, and a result counts only
 * when both are clear of everything but the ignored bits.
 */
#include "base/domain_names.h"

#include <unicode/uidna.h>

#include <memory>

#include "base/error.h"

namespace orvel {
namespace {

constexpr uint32_t OPTIONS =
    UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_NONTRANSITIONAL_TO_UNICODE;

// The URL rules turn off the checks of hyphens and of lengths, which ICU always makes and only reports.
constexpr uint32_t IGNORED_ERRORS = UIDNA_ERROR_LEADING_HYPHEN | UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4 |
                                    UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG |
                                    UIDNA_ERROR_DOMAIN_NAME_TOO_LONG;

// The static is set up once, even when threads race for it. If opening throws, the next call tries
// again.
const UIDNA* processing() {
  static const std::unique_ptr<UIDNA, decltype(&uidna_close)> idna = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UIDNA, decltype(&uidna_close)> opened(uidna_openUTS46(OPTIONS, &status), uidna_close);
    if (U_FAILURE(status)) throw Error("international domain names are not available: {}", u_errorName(status));
    return opened;
  }();
  return idna.get();
}

}  // namespace

std::string domain_to_ascii(std::string_view domain) {
  // A first guess: 10 bytes get room for 104. When that is too little, ICU answers the length it
  // needs.
  std::string ascii(domain.size() * 4 + 64, '\0');
  UIDNAInfo info = UIDNA_INFO_INITIALIZER;
  UErrorCode status = U_ZERO_ERROR;
  const auto convert = [&] {
    return uidna_nameToASCII_UTF8(processing(), domain.data(), static_cast<int32_t>(domain.size()), ascii.data(),
                                  static_cast<int32_t>(ascii.size()), &info, &status);
  };
  auto length = convert();
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    ascii.resize(static_cast<size_t>(length));
    // ICU functions do nothing when handed a failing status, so it must be reset before the second
    // call.
    status = U_ZERO_ERROR;
    info = UIDNA_INFO_INITIALIZER;
    length = convert();
  }
  // Empty labels are among the ignored errors, so an empty result has to be refused by its length.
  if (U_FAILURE(status) || (info.errors & ~IGNORED_ERRORS) != 0 || length == 0) {
    throw Error("invalid international domain name");
  }
  ascii.resize(static_cast<size_t>(length));
  return ascii;
}

}  // namespace orvel
