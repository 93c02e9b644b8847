// HTTP answers as the game reads them: the whole input as a date, then line by line as the header
// block of an answer whose "date" the server-time clock takes.
#include "FuzzSupport.h"
#include "career/GMTTimer.h"
#include "platform/HttpDate.h"
#include "platform/HttpTransfer.h"

namespace fuzz {

void fuzzHttp(Bytes bytes) {
    quietLog();
    std::string_view input = asText(bytes);
    GMTTimer::GMT2Local(input);
    platform::parseHttpDate(input);
    platform::HttpResponse answer;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::size_t take = end == std::string_view::npos ? input.size() : end + 1;
        platform::readAnswerHeaderLine(input.substr(0, take), answer.headers);
        input.remove_prefix(take);
    }
    if (std::optional<std::string> date = answer.header("date")) GMTTimer::GMT2Local(*date);
}

}  // namespace fuzz
