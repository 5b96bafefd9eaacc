/** Takes secrets and personal details out of a game log before it is shown, copied, uploaded or sent. */

// The first part of a web token is base64 of a JSON object, which always starts with `{"`.
const WEB_TOKEN = /eyJ[\w-]{5,}\.[\w-]{8,}\.[\w-]{8,}/g;
const NAMED_SECRET = /(access_?token|session|token|password|secret|authorization)(["'=:\s]+)[^\s"',;]{8,}/gi;
const TOKEN_ARGUMENT = /--accessToken\s+\S+/g;
const EMAIL = /[\w.%+-]+@[\w-]+(?:\.[\w-]+)+/g;
const IP_ADDRESS = /\b(\d{1,3})\.\d{1,3}\.\d{1,3}\.\d{1,3}\b/g;
// A Windows user folder's name may hold spaces; a Linux one may not.
const WINDOWS_USER_FOLDER = /([a-z]:[\\/](?:Users|Documents and Settings)[\\/])[^\\/\r\n"]+/gi;
const HOME_FOLDER = /(\/(?:home|Users)\/)[^/\s"]+/g;
const LOCAL_ADDRESS_STARTS = new Set(["127", "0"]);

export function redactLog(text: string): string {
  return text
    .replace(WEB_TOKEN, "[token]")
    .replace(NAMED_SECRET, "$1$2[hidden]")
    .replace(TOKEN_ARGUMENT, "--accessToken [hidden]")
    .replace(EMAIL, "[email]")
    .replace(IP_ADDRESS, (address, first: string) => (LOCAL_ADDRESS_STARTS.has(first) ? address : "[ip]"))
    .replace(WINDOWS_USER_FOLDER, "$1[user]")
    .replace(HOME_FOLDER, "$1[user]");
}
