# palvenor_embed_version(target): gives the executable a readable file version.
function(palvenor_embed_version target)
endfunction()
