/* The glossary of Hawaiian words, as the build checked it, embedded byte for byte into the
   read-only data of the program. QUILLORA_GLOSSARY_COPY is the checked copy's path, set by
   the build. */
    .section .rodata
    .global quillora_glossary_begin
    .global quillora_glossary_end
    .balign 16
quillora_glossary_begin:
    .incbin QUILLORA_GLOSSARY_COPY
quillora_glossary_end:
    .byte 0
    .section .note.GNU-stack,"",@progbits
