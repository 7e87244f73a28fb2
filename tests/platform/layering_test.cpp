#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string File;
    std::string Header;
    bool IsOurs;
};

/// Every include under src/, as the file writes it.
std::vector<Include> includesOf(const fs::path& folder) {
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        std::ifstream in(entry.path());
        std::smatch match;
        for (std::string line; std::getline(in, line);) {
            if (line.find("include") != std::string::npos && std::regex_search(line, match, directive))
                found.push_back({fs::relative(entry.path(), "src").string(), match[2], match[1] == "\""});
        }
    }
    return found;
}

bool startsWith(const std::string& text, std::string_view start) {
    return text.starts_with(start);
}

// The linker holds the platform, sdk and host targets to their walls only for what is compiled out of line; an
// inline function or an enumeration would slip through it.
TEST(LayeringTest, EachWallIsKeptByTheIncludes) {
    const std::vector<Include> includes = includesOf("src");
    ASSERT_FALSE(includes.empty());
    std::vector<std::string> faults;
    for (const Include& include : includes) {
        const std::string folder = include.File.substr(0, include.File.find('/'));
        const std::string& header = include.Header;
        const std::string line = include.File + " includes " + header;
        if (include.IsOurs) {
            if (header == "platform/http/curl.h" && !startsWith(include.File, "platform/http/")) faults.push_back(line);
            const std::vector<std::string> allowed = folder == "platform" ? std::vector<std::string>{"platform/"}
                                                     : folder == "sdk"  ? std::vector<std::string>{"platform/", "sdk/"}
                                                     : folder == "host" ? std::vector<std::string>{"platform/", "host/"}
                                                                        : std::vector<std::string>{};
            if (!allowed.empty() &&
                std::ranges::none_of(allowed, [&](const auto& start) { return startsWith(header, start); }))
                faults.push_back(line);
            continue;
        }
        static const std::regex windowing("^(SDL|GL|GLES[0-9]*|EGL|KHR)[/._]");
        const bool isWindowing = std::regex_search(header, windowing);
        if (isWindowing && folder != "host") faults.push_back(line);
        // Game code compiles fast because headers bring in only the standard library, glm and fmt. libcurl's calls
        // are declared in a header that only the platform's HTTP sources read.
        const bool isStandard = header.find_first_of("./") == std::string::npos;
        const bool isHeader = include.File.ends_with(".h");
        if (isHeader && !isStandard && !startsWith(header, "glm/") && !startsWith(header, "fmt/") &&
            include.File != "platform/http/curl.h")
            faults.push_back(line);
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
