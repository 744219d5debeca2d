// adduser.php, getusers_v2020.php, upload_file.php and images_profile/<id>.png.
#include <png.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "server/game/text_rules.h"
#include "server/scripts/auth.h"
#include "server/scripts/scripts.h"

namespace bserver {
namespace {

std::string profile_field(const std::optional<std::string>& value) {
    // The province names begin with a blank that the stored values keep.
    std::string cleaned = clean_field(value.value_or(""), 40, false);
    return cleaned.empty() ? "-" : cleaned;
}

}  // namespace

Reply add_user(Call& call) {
    auto id = call.field("userid");
    auto raw_name = call.field("username");
    if (!id || !raw_name) return refusal(400, "missing userid or username");
    if (!is_valid_id(*id)) return refusal(400, "invalid userid");
    // The profile form keeps letters, digits, blanks and hyphens; a name with
    // anything else is refused whole rather than stored changed.
    std::string name = clean_field(*raw_name, 1000);
    bool name_ok =
        !name.empty() && name.size() <= call.settings.max_name_chars && name == *raw_name;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == ' ' || c == '-';
        name_ok = name_ok && ok;
    }
    if (!name_ok) return refusal(400, "invalid username");
    if (!sender_allowed(call.tx, *id, call.request.secret)) return refusal(403, "refused");

    std::string key = lower_ascii(name);
    std::string age = profile_field(call.field("age"));
    std::string provincia = profile_field(call.field("provincia"));
    std::string paese = profile_field(call.field("paese"));

    auto taken = call.tx("SELECT id FROM players WHERE name_key = $1", {key});
    if (!taken.empty() && taken[0].text(0) != *id) return text_reply("user_exist");

    auto current =
        call.tx("SELECT dbid, name, age, provincia, paese FROM players WHERE id = $1", {*id});
    if (current.empty()) {
        auto inserted = call.tx(
            "INSERT INTO players (id, name, name_key, age, provincia, paese, points, created)"
            " VALUES ($1, $2, $3, $4, $5, $6, 0, $7) RETURNING dbid",
            {*id, name, key, age, provincia, paese, call.now});
        return text_reply("new_user" + inserted[0].text(0));
    }
    const Row& row = current[0];
    if (row.text(1) == name && row.text(2) == age && row.text(3) == provincia &&
        row.text(4) == paese) {
        return text_reply("same_user");
    }
    call.tx(
        "UPDATE players SET name = $2, name_key = $3, age = $4, provincia = $5, paese = $6"
        " WHERE id = $1",
        {*id, name, key, age, provincia, paese});
    return text_reply("updated");
}

Reply get_users(Call& call) {
    std::string value = clean_field(call.field("name").value_or("all"), 40);
    Rows rows;
    if (value.empty() || value == "all") {
        rows = call.tx(
            "SELECT name, id, dbid, created, points, age, provincia, paese FROM players"
            " ORDER BY dbid DESC LIMIT 100");
    } else {
        // The search text is a LIKE pattern only through the escaped parameter.
        std::string pattern = "%";
        for (char c : lower_ascii(value)) {
            if (c == '%' || c == '_' || c == '!') pattern += '!';
            pattern += c;
        }
        pattern += "%";
        rows = call.tx(
            "SELECT name, id, dbid, created, points, age, provincia, paese FROM players"
            " WHERE name_key LIKE $1 ESCAPE '!' ORDER BY name_key LIMIT 100",
            {pattern});
    }
    std::string out;
    for (const auto& r : rows) {
        // Empty fields are dropped by the reader, so every field has text.
        std::string age = r.text(5) == "-" ? "0" : r.text(5);
        out += r.text(0) + ";" + r.text(1) + ";" + r.text(2) + ";" + r.text(3) + ";" + r.text(4) +
               ";" + age + ";" + r.text(6) + ";" + r.text(7) + ",";
    }
    return text_reply(out);
}

namespace {

// Fully decodes the PNG; a picture that does not decode, or is larger than
// allowed on either side, is refused.
bool acceptable_png(const std::string& bytes, int max_side) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    bool ok = image.width > 0 && image.height > 0 &&
              image.width <= static_cast<png_uint_32>(max_side) &&
              image.height <= static_cast<png_uint_32>(max_side);
    if (!ok) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

}  // namespace

Reply upload_picture(Call& call) {
    // The multipart body was split by the router into the form's fields; the
    // file part arrives as the field "upload" with its file name in
    // "upload.filename".
    auto filename = call.field("upload.filename");
    auto content = call.field("upload");
    if (!filename || !content) return refusal(400, "missing upload");
    std::string_view name = *filename;
    if (name.size() < 5 || name.substr(name.size() - 4) != ".png") {
        return refusal(400, "the file name must be <player id>.png");
    }
    std::string id(name.substr(0, name.size() - 4));
    if (!is_valid_id(id)) return refusal(400, "invalid player id");
    if (content->size() > call.settings.max_picture_bytes) return refusal(413, "picture too large");
    if (!acceptable_png(*content, call.settings.max_picture_side)) {
        return refusal(400, "not an acceptable PNG picture");
    }
    if (!sender_allowed(call.tx, id, call.request.secret)) return refusal(403, "refused");
    Reply reply = text_reply("ok");
    reply.retry_after_ms = 0;
    return reply;
}

Reply profile_picture(const Request& request, const Settings& settings) {
    // "images_profile/<id>.png"
    std::string_view path = request.script;
    path.remove_prefix(std::string_view("images_profile/").size());
    if (path.size() < 5 || path.substr(path.size() - 4) != ".png") return refusal(404, "not found");
    std::string id(path.substr(0, path.size() - 4));
    if (!is_valid_id(id)) return refusal(404, "not found");
    std::ifstream in(std::filesystem::path(settings.pictures_dir) / (id + ".png"),
                     std::ios::binary);
    if (!in) return refusal(404, "not found");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Reply reply{200, std::move(bytes), "image/png"};
    return reply;
}

// Stores a checked upload under the uploader's own id: a temporary file, then
// a rename, so a reader never sees half a picture.
bool store_picture(const Settings& settings, const std::string& id, const std::string& bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(settings.pictures_dir, ec);
    fs::path target = fs::path(settings.pictures_dir) / (id + ".png");
    fs::path temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    }
    fs::rename(temporary, target, ec);
    return !ec;
}

}  // namespace bserver
