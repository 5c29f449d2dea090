// Keeps the tools library non-empty while it has no sources of its own.
namespace client::tools { void Placeholder() {} }
