"""The one error the asset tools raise for bad content: the message names the file, the entry
and what is wrong. Every recipe and the pipeline raise it; the build prints it and goes on."""


class SourceError(Exception):
    pass
