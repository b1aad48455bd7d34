# bash completion for lora-config-cli
_lora_config_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="ports read compare apply set check export release report registry plan help"
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case "${words[i]}" in
        ports | read | compare | apply | set | check | export | release | report | registry | plan | help)
            command=${words[i]}
            break
            ;;
        esac
    done

    case "$prev" in
    --port)
        local ports
        ports=$(compgen -G '/dev/ttyUSB*'; compgen -G '/dev/ttyACM*')
        COMPREPLY=($(compgen -W "$ports" -- "$cur"))
        return
        ;;
    --baud)
        COMPREPLY=($(compgen -W "1200 2400 4800 9600" -- "$cur"))
        return
        ;;
    --log | --registry | --output)
        _filedir
        return
        ;;
    --if-done)
        COMPREPLY=($(compgen -W "keep renumber" -- "$cur"))
        return
        ;;
    --html)
        _filedir html
        return
        ;;
    --pdf)
        _filedir pdf
        return
        ;;
    --lang)
        COMPREPLY=($(compgen -W "de fr es it pl en" -- "$cur"))
        return
        ;;
    --profile)
        _filedir json
        return
        ;;
    --network | --since | --until | --local | --label | --replaces | --operator)
        return
        ;;
    esac

    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local options="--json --quiet --lang --help"
    case "$command" in
    read) options+=" --port --baud --log --registry --operator" ;;
    compare) options+=" --port --baud --log --registry --operator --label" ;;
    apply) options+=" --port --baud --log --registry --operator --label --if-done --replaces" ;;
    set) options+=" --port --baud --log --registry --operator --label --if-done" ;;
    check) options+=" --registry --operator --network" ;;
    export) options+=" --registry --operator --network --output" ;;
    release) options+=" --registry --operator --network --local" ;;
    report) options+=" --registry --operator --network --since --until --html --pdf" ;;
    plan) options+=" --registry --operator --network --profile --yes --output" ;;
    registry)
        if ((cword == i + 1)); then
            COMPREPLY=($(compgen -W "init copy" -- "$cur"))
        else
            _filedir
        fi
        return
        ;;
    help)
        COMPREPLY=($(compgen -W "ports read compare apply set check export release report registry plan" -- "$cur"))
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ $command == set ]]; then
        # The keys come from the setting table: cmake --build build --target cli-key-lists
        compopt -o nospace
        COMPREPLY=($(compgen -W "mode= channel= sf= netid= local= dest= cast= mcast=" -- "$cur"))
    elif [[ $command == plan ]]; then
        if ((cword == i + 1)); then
            COMPREPLY=($(compgen -W "import export check status" -- "$cur"))
        else
            _filedir csv
        fi
    elif [[ $command == compare || $command == apply ]]; then
        _filedir json
    fi
} &&
    complete -F _lora_config_cli lora-config-cli
